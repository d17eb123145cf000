#include "fixture.h"
#include "store/dictionaryfile.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// A helper process rewrites a dictionary in a loop and is killed with SIGKILL
// at random moments. The file must always be exactly the old or exactly the
// new bytes and must load, and the next save must leave nothing behind.
class TestKilledWriter : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void fileIsAlwaysOldOrNew();
};

void TestKilledWriter::fileIsAlwaysOldOrNew()
{
    QByteArray without;
    for (int i = 0; without.size() < qsizetype(20) * 1024; ++i)
        without += "word" + QByteArray::number(10000 + i) + "\tits meaning, a little longer\r\n";
    const QByteArray with = without + "zzz\ttoggled\r\n";

    QTemporaryDir dir;
    const QString path = dir.filePath("en-id.kvx");
    writeBytes(path, without);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int foundWith = 0;

    for (int round = 0; round < 30; ++round) {
        const QString where = QString("round %1 (seed %2)").arg(round).arg(seed);
        QProcess writer;
        writer.start(REWRITE_LOOP, {path, "zzz"});
        QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
        QVERIFY2(writer.waitForReadyRead(10000), qPrintable(where));
        QThread::msleep(random.bounded(1, 30));
        writer.kill();
        QVERIFY2(writer.waitForFinished(5000), qPrintable(where));

        const QByteArray bytes = readBytes(path);
        QVERIFY2(bytes == without || bytes == with, qPrintable(where));
        foundWith += bytes == with;
        QVERIFY2(dictionary.ReadDictionaryFile(path).has_value(), qPrintable(where));
        QCOMPARE(dictionary.lines().size(), bytes.count("\r\n"));

        // The next save clears whatever the killed one left behind.
        const Result<qsizetype> save = dictionary.RemoveEntry(-1);
        QVERIFY2(save.has_value(), qPrintable(where + ": " + reasonOf(save)));
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"en-id.kvx"});
    }
    qInfo("seed %u: the file held the added entry after %d of 30 kills", seed, foundWith);
}

QTEST_GUILESS_MAIN(TestKilledWriter)
#include "tst_killedwriter.moc"
