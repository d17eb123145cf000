#include "fixture.h"
#include "helpers/retryingadd.h"
#include "store/dictionaryfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// This process and a helper process add entries to one dictionary at the same
// time, each repeating a change the store refused. No entry that either side
// was told was saved may be missing afterwards.
class TestTwoProcesses : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void noSavedEntryIsLost();
};

void TestTwoProcesses::noSavedEntryIsLost()
{
    constexpr int Count = 80;
    QTemporaryDir dir;
    const QString path = dir.filePath("en-id.kvx");
    writeBytes(path, "m\tbetween the two sides\r\n");

    QProcess helper;
    helper.start(ADD_ENTRIES, {path, "h", QString::number(Count)});
    QVERIFY2(helper.waitForStarted(5000), qPrintable(helper.errorString()));
    QVERIFY(helper.waitForReadyRead(10000));
    QCOMPARE(helper.readLine(), QByteArray("ready\n"));

    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    helper.write("go\n");
    QVERIFY(helper.waitForBytesWritten(5000));
    QStringList saved {"m"};
    int retries = 0;
    for (int i = 0; i < Count; ++i) {
        const QString word = "t" + QString::number(i).rightJustified(4, u'0');
        const Result<qsizetype> status = AddRetrying(dictionary, word, "added by the test", retries);
        QVERIFY2(status.has_value(), qPrintable(reasonOf(status)));
        saved << word;
    }

    QVERIFY(helper.waitForFinished(30000));
    const QByteArray helperErrors = helper.readAllStandardError();
    QVERIFY2(helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0, helperErrors.constData());
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            saved << QString::fromLatin1(line);
    }
    QCOMPARE(saved.size(), 2 * Count + 1);
    qInfo("repeated after a refusal: %d here, %s in the helper", retries, helperErrors.trimmed().constData());

    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QStringList heads;
    for (const QString &line : dictionary.lines().toStringList())
        heads << HeadWord(line).toString();
    std::sort(saved.begin(), saved.end());
    QCOMPARE(heads, saved);
}

QTEST_GUILESS_MAIN(TestTwoProcesses)
#include "tst_twoprocesses.moc"
