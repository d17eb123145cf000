/*
 * Checks that DictionaryFile refuses a change when the file on disk no longer holds the bytes it
 * last read or wrote. InsertEntry, RemoveEntry and ReplaceEntry must then fail with a
 * changedElsewhere error and leave the file, the table and the folder as they were. They must
 * succeed when only the file time moved or the same bytes were rewritten. init gives every test a
 * fresh temporary folder holding Original. Each test reads it with ReadDictionaryFile, applies an
 * Edit function, then attempts changes. File times are set on purpose so that a check by time or
 * size alone would go wrong in some rows.
 */
#include "fixture.h"
#include "store/dictionaryfile.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

// Another program edits the dictionary between this program's read and its
// next change. Each change must then be refused with nothing written, and
// only then: bytes that stayed the same are no change.
using Edit = void (*)(const QString &path);
// Registers the function-pointer type so Edit can be a QTest data column.
Q_DECLARE_METATYPE(Edit)

class TestChangedElsewhere : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void init();
    void foreignEditRefusesEveryChange_data();
    void foreignEditRefusesEveryChange();
    void sameBytesAreNoChange_data();
    void sameBytesAreNoChange();
    void changeRepeatedAfterAReadKeepsBothEdits();
    void ownChangesInARowAreNotForeign();
    void untidyFileIsCheckedByItsOwnBytes_data();
    void untidyFileIsCheckedByItsOwnBytes();

private:
    void readWithFileTime(const QDateTime &modified);
    // Hidden files are listed too, so any extra file written in the folder, hidden or not, changes
    // the result.
    QStringList filesBeside() const { return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden); }

    // Replaced in each init, and the previous QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

// Two entries, a and c, with room for b to go between them.
const QByteArray Original = "a\t1\r\nc\t3\r\n";

// Opens the file first, because setFileTime acts on an open file.
static void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

static QDateTime modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

void TestChangedElsewhere::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // A fresh folder and file for every test function and data row.
    path = dir->filePath("en-id.kvx");
    writeBytes(path, Original);
}

// Reads the file with its modification time set first. Only the bytes may
// count: an old time is where a check by time would trust an unchanged one.
void TestChangedElsewhere::readWithFileTime(const QDateTime &time)
{
    setModified(path, time);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
}

void TestChangedElsewhere::foreignEditRefusesEveryChange_data()
{
    QTest::addColumn<QDateTime>("readAt");
    QTest::addColumn<Edit>("edit");

    // lastWeek gives an old read time. An unchanged time then looks as trustworthy as it can to a
    // check that goes by time.
    const QDateTime lastWeek = QDateTime::currentDateTime().addDays(-7);
    const QDateTime justNow = QDateTime::currentDateTime();
    const Edit addLine = [](const QString &path) { writeBytes(path, Original + "d\t4\r\n"); };
    const Edit sameSize = [](const QString &path) { writeBytes(path, "a\t1\r\nc\t9\r\n"); };
    // The same size and the time put back leave only the bytes to show the change.
    const Edit sameSizeSameTime = [](const QString &path) {
        const QDateTime before = modified(path);
        writeBytes(path, "a\t1\r\nc\t9\r\n");
        setModified(path, before);
    };
    const Edit empty = [](const QString &path) { writeBytes(path, {}); };
    const Edit remove = [](const QString &path) { QVERIFY(QFile::remove(path)); };
    // Afterwards the path exists but is not a file.
    const Edit replaceByFolder = [](const QString &path) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    };

    QTest::newRow("another program added a line") << justNow << addLine;
    QTest::newRow("another program changed a byte") << justNow << sameSize;
    QTest::newRow("another program changed a byte and put the time back") << justNow << sameSizeSameTime;
    QTest::newRow("another program changed a byte of a week-old file and put the time back")
        << lastWeek << sameSizeSameTime;
    QTest::newRow("another program emptied it") << justNow << empty;
    QTest::newRow("another program removed it") << justNow << remove;
    QTest::newRow("another program put a folder in its place") << justNow << replaceByFolder;
}

void TestChangedElsewhere::foreignEditRefusesEveryChange()
{
    QFETCH(QDateTime, readAt);
    QFETCH(Edit, edit);
    readWithFileTime(readAt);
    // A copy of the table as read, to show that refused changes leave it alone.
    const QStringList table = dictionary.lines().toStringList();
    edit(path);
    // A placeholder stands in for the content when the path was removed or is now a folder.
    const QByteArray foreign = QFileInfo(path).isFile() ? readBytes(path) : "<not a file>";
    const QStringList files = filesBeside();

    // All three calls run while the initializer list is built, before any result is checked, so no
    // refusal can be cleared by a later call.
    for (const Result<qsizetype> &status :
         {dictionary.InsertEntry("b", "2"), dictionary.RemoveEntry(0), dictionary.ReplaceEntry(0, "b", "2")}) {
        QVERIFY(!status.has_value());
        QVERIFY(status.error().changedElsewhere());
        QCOMPARE(status.error().path, path);
        QVERIFY2(status.error().detail.contains("changed by another program"), qPrintable(reasonOf(status)));
    }
    // Nothing was written, the table is as read, and no file appeared or vanished beside the
    // dictionary.
    QCOMPARE(QFileInfo(path).isFile() ? readBytes(path) : "<not a file>", foreign);
    QCOMPARE(dictionary.lines().toStringList(), table);
    QCOMPARE(filesBeside(), files);
}

void TestChangedElsewhere::sameBytesAreNoChange_data()
{
    QTest::addColumn<QDateTime>("readAt");
    QTest::addColumn<Edit>("edit");

    const QDateTime lastWeek = QDateTime::currentDateTime().addDays(-7);
    const QDateTime justNow = QDateTime::currentDateTime();
    // touch moves the time one second ahead and touchBack moves it a year back; neither changes a
    // byte.
    const Edit touch = [](const QString &path) { setModified(path, QDateTime::currentDateTime().addSecs(1)); };
    const Edit touchBack = [](const QString &path) { setModified(path, QDateTime::currentDateTime().addYears(-1)); };
    // QSaveFile replaces the file with a newly committed one holding the same bytes.
    const Edit rewriteSame = [](const QString &path) {
        const QByteArray bytes = readBytes(path);
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
    };

    QTest::newRow("touched just after the read") << justNow << touch;
    QTest::newRow("touched long after the last change") << lastWeek << touch;
    QTest::newRow("touched to a year ago") << justNow << touchBack;
    QTest::newRow("replaced by a copy of the same bytes") << lastWeek << rewriteSame;
}

void TestChangedElsewhere::sameBytesAreNoChange()
{
    QFETCH(QDateTime, readAt);
    QFETCH(Edit, edit);
    readWithFileTime(readAt);
    edit(path);

    // Accepted, and b is written between a and c.
    QVERIFY(dictionary.InsertEntry("b", "2").has_value());
    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\n"));

    // And again, after the read that follows a change.
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    // The same edit again, after a re-read that followed the program's own write.
    edit(path);
    // Removing row 1, which is b, restores Original, and no helper file is left behind.
    QVERIFY(dictionary.RemoveEntry(1).has_value());
    QCOMPARE(readBytes(path), Original);
    QCOMPARE(filesBeside(), QStringList {"en-id.kvx"});
}

// What a window does with a refusal: read the file again and repeat.
void TestChangedElsewhere::changeRepeatedAfterAReadKeepsBothEdits()
{
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    // Another program adds b after the read.
    writeBytes(path, "a\t1\r\nb\t2\r\nc\t3\r\n");

    const Result<qsizetype> refused = dictionary.InsertEntry("d", "4");
    QVERIFY(refused.error().changedElsewhere());
    // Reading again takes in b, so the repeated insert of d keeps both edits.
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QVERIFY(dictionary.InsertEntry("d", "4").has_value());

    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\n"));
}

void TestChangedElsewhere::ownChangesInARowAreNotForeign()
{
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());

    // Without a read in between the second change builds on the first, as
    // the table follows what was written; it must not be taken for another
    // program's.
    QVERIFY(dictionary.InsertEntry("b", "2").has_value());
    QVERIFY(dictionary.InsertEntry("d", "4").has_value());
    // The second insert was accepted against what the first one wrote.
    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\n"));

    // As the windows do it: change, read, change.
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QVERIFY(dictionary.ReplaceEntry(1, "b", "2").has_value());
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QVERIFY(dictionary.RemoveEntry(0).has_value());
    // Entry a is removed, b is replaced by itself, and d from the first part remains.
    QCOMPARE(readBytes(path), QByteArray("b\t2\r\nc\t3\r\nd\t4\r\n"));
    QCOMPARE(filesBeside(), QStringList {"en-id.kvx"});
}

QTEST_GUILESS_MAIN(TestChangedElsewhere)
#include "tst_changedelsewhere.moc"

void TestChangedElsewhere::untidyFileIsCheckedByItsOwnBytes_data()
{
    // Each row differs from the tidy form that a change writes: an empty line at the start, in the
    // middle or at the end, or no final CR LF.
    QTest::addColumn<QByteArray>("untidy");

    QTest::newRow("an empty first line") << QByteArray("\r\na\t1\r\nc\t3\r\n");
    QTest::newRow("an empty line inside") << QByteArray("a\t1\r\n\r\nc\t3\r\n");
    QTest::newRow("an empty last line") << QByteArray("a\t1\r\nc\t3\r\n\r\n");
    QTest::newRow("a last line without CR LF") << QByteArray("a\t1\r\nc\t3");
}

// The table of an untidy file differs from the file, yet the file as read is
// what the check compares with: unchanged, it takes a change; changed, none.
void TestChangedElsewhere::untidyFileIsCheckedByItsOwnBytes()
{
    QFETCH(QByteArray, untidy);
    writeBytes(path, untidy);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QVERIFY(dictionary.InsertEntry("b", "2").has_value());
    // The write drops the empty lines and ends every line with CR LF, whatever the untidy form
    // read.
    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\n"));

    writeBytes(path, untidy);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    // Replacing '3' with '9' keeps the size, so only the bytes differ from what was read.
    QByteArray foreign = untidy;
    foreign.replace('3', '9');
    writeBytes(path, foreign);
    const Result<qsizetype> status = dictionary.InsertEntry("b", "2");
    QVERIFY(status.error().changedElsewhere());
    QCOMPARE(readBytes(path), foreign);
}
