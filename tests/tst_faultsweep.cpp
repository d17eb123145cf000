#include "fixture.h"
#include "store/dictionaryfile.h"
#include "store/writefault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Each write, flush and commit of a rewrite fails in turn, the 1st, the 2nd,
// and so on until the rewrite gets through. After every failure the file must
// be exactly the old one and an error reported; without one, exactly the new.
using Change = std::function<Result<qsizetype>(DictionaryFile &)>;
Q_DECLARE_METATYPE(Change)

class TestFaultSweep : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyFailingStepKeepsTheOldFile_data();
    void everyFailingStepKeepsTheOldFile();

private:
    QByteArray expectedAfter(const Change &change);
    QStringList filesBeside() const { return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    QByteArray original;
};

void TestFaultSweep::initTestCase()
{
    // Large enough to take several write calls.
    for (int i = 0; i < 6000; ++i)
        original += "word" + QByteArray::number(100000 + i) + "\tthe meaning of this word\r\n";
    QVERIFY(original.size() > qsizetype(3) * 64 * 1024);
}

void TestFaultSweep::init()
{
    dir = std::make_unique<QTemporaryDir>();
    path = dir->filePath("en-id.kvx");
}

void TestFaultSweep::cleanup()
{
    dictionary.injectWriteFault(nullptr);
}

// The file as the change leaves it when nothing fails.
QByteArray TestFaultSweep::expectedAfter(const Change &change)
{
    writeBytes(path, original);
    if (!dictionary.ReadDictionaryFile(path).has_value() || !change(dictionary).has_value())
        return "<the change failed without a fault>";
    return readBytes(path);
}

void TestFaultSweep::everyFailingStepKeepsTheOldFile_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("insert") << Change(
        [](DictionaryFile &dictionary) { return dictionary.InsertEntry("word100500x", "new"); });
    QTest::newRow("remove") << Change([](DictionaryFile &dictionary) { return dictionary.RemoveEntry(2999); });
    QTest::newRow("replace") << Change(
        [](DictionaryFile &dictionary) { return dictionary.ReplaceEntry(10, "word105999x", "moved"); });
}

void TestFaultSweep::everyFailingStepKeepsTheOldFile()
{
    QFETCH(Change, change);
    const QByteArray changed = expectedAfter(change);

    int failing = 1;
    for (; failing < 100; ++failing) {
        writeBytes(path, original);
        QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
        WriteFault fault {failing};
        dictionary.injectWriteFault(&fault);
        const Result<qsizetype> status = change(dictionary);
        dictionary.injectWriteFault(nullptr);

        const QByteArray after = readBytes(path);
        QVERIFY2(after == original || after == changed, qPrintable(QString("step %1").arg(failing)));
        QCOMPARE(!status.has_value(), after == original);
        QCOMPARE(filesBeside(), QStringList {"en-id.kvx"});
        if (status.has_value())
            break;
        QCOMPARE(status.error().path, path);
        QVERIFY(!status.error().changedElsewhere());
        QVERIFY(!status.error().detail.isEmpty());

        // The failed save must not make the next one look like another program's.
        QVERIFY(change(dictionary).has_value());
        QCOMPARE(readBytes(path), changed);
    }
    // Several chunks, then the flush and the commit.
    QVERIFY2(failing > 5, qPrintable(QString("only %1 steps").arg(failing - 1)));
}

QTEST_GUILESS_MAIN(TestFaultSweep)
#include "tst_faultsweep.moc"
