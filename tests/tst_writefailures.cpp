/*
 * Checks that DictionaryFile refuses an edit and leaves what is on disk unchanged when the rewrite
 * cannot happen. init writes a two-line dictionary into a fresh temporary folder and reads it, so
 * every test starts from a loaded file. The tests then break the path after the read, cap the file
 * size so a write stops partway, or make a read fail first. Each failed insert, removal or
 * replacement must report the dictionary's path and a non-empty reason.
 */
#include "fixture.h"
#include "store/dictionaryfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Faults that stop a rewrite even for root; each must leave the file as it was.
class TestWriteFailures : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void init();
    void faultAfterTheReadKeepsTheFile_data();
    void faultAfterTheReadKeepsTheFile();
    void writeStoppedPartwayKeepsTheFile();
    void fileThatCouldNotBeReadIsNeverWritten();

private:
    QString folder() const { return dir->filePath("dict"); }
    QString path() const { return dir->filePath("dict/en-id.kvx"); }

    std::unique_ptr<QTemporaryDir> dir;
    // Two entries, a and c, so an insert of b lands between them, as the last test shows.
    const QByteArray original = "a\t1\r\nc\t3\r\n";
};

// Ways the path is broken between the read and the write, each set up in
// faultAfterTheReadKeepsTheFile.
enum class Fault { TargetIsAFolder, FolderIsGone, ParentIsARegularFile };

void TestWriteFailures::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    writeBytes(path(), original);
    QVERIFY(dictionary.ReadDictionaryFile(path()).has_value());
}

void TestWriteFailures::faultAfterTheReadKeepsTheFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("brokenPath");
    QTest::addColumn<QByteArray>("brokenBytes");

    // brokenPath is relative to the temporary folder, and brokenBytes is what describeFile must
    // report there afterwards, showing nothing was written over it.
    QTest::newRow("the target is now a folder") << Fault::TargetIsAFolder << "dict/en-id.kvx" << QByteArray("<folder>");
    QTest::newRow("the folder no longer exists") << Fault::FolderIsGone << "dict" << QByteArray("<missing>");
    QTest::newRow("the parent is now a regular file")
        << Fault::ParentIsARegularFile << "dict" << QByteArray("not a folder");
}

void TestWriteFailures::faultAfterTheReadKeepsTheFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, brokenPath);
    QFETCH(QByteArray, brokenBytes);
    switch (fault) {
    case Fault::TargetIsAFolder:
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir().mkdir(path()));
        break;
    case Fault::FolderIsGone:
        QVERIFY(QDir(folder()).removeRecursively());
        break;
    case Fault::ParentIsARegularFile:
        QVERIFY(QDir(folder()).removeRecursively());
        writeBytes(folder(), brokenBytes);
        break;
    }

    // All three edits are tried in turn on the same broken path; each must fail on its own.
    for (const Result<qsizetype> &status :
         {dictionary.InsertEntry("b", "2"), dictionary.RemoveEntry(0), dictionary.ReplaceEntry(0, "b", "2")}) {
        QVERIFY(!status.has_value());
        QCOMPARE(status.error().path, path());
        QVERIFY(!status.error().detail.isEmpty());
    }
    QCOMPARE(describeFile(dir->filePath(brokenPath)), brokenBytes);
    // A failed write also leaves the lines in memory as they were read.
    QCOMPARE(dictionary.lines().toStringList(), QStringList({"a\t1", "c\t3"}));
}

void TestWriteFailures::writeStoppedPartwayKeepsTheFile()
{
    // A file-size limit makes the write fail with EFBIG after some bytes.
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so passing the limit makes the write return an error instead of ending
    // the process; limit and handler are restored before any check that could return early.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024; // room for the lock file, not for the dictionary
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    // A 4000-character meaning is far past the 1024-byte limit.
    const Result<qsizetype> status = dictionary.InsertEntry("b", QString(4000, 'x'));

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!status.has_value());
    QCOMPARE(status.error().path, path());
    QVERIFY(!status.error().detail.isEmpty());
    QCOMPARE(readBytes(path()), original);
    // Only the dictionary remains in the folder; nothing written before the failure is left beside
    // it.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList {"en-id.kvx"});
}

void TestWriteFailures::fileThatCouldNotBeReadIsNeverWritten()
{
    const QString unreadable = dir->filePath("dict/id-en.kvx");
    // A folder at the dictionary's path makes the read fail.
    QVERIFY(QDir().mkdir(unreadable));
    const Result<> read = dictionary.ReadDictionaryFile(unreadable);
    QVERIFY(!read.has_value());

    const Result<qsizetype> write = dictionary.InsertEntry("b", "2");

    QVERIFY(!write.has_value());
    QCOMPARE(write.error().path, unreadable);
    // The write's reason must contain the read's reason, so the refusal says why.
    QVERIFY2(write.error().detail.contains(read.error().detail), qPrintable(reasonOf(write)));
    // The folder is still there; nothing was written at that path.
    QVERIFY(QFileInfo(unreadable).isDir());

    // A later good read lifts the refusal.
    QVERIFY(dictionary.ReadDictionaryFile(path()).has_value());
    QVERIFY(dictionary.InsertEntry("b", "2").has_value());
    // The insert went to the newly read file, placed between a and c.
    QCOMPARE(readBytes(path()), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\n"));
}

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
