/*
 * Checks how saving a DictionaryFile works with other savers through a lock file named after the
 * dictionary with .lock added. init gives each test a fresh temporary folder holding a two-entry
 * dictionary and reads it into the shared dictionary member. A QLockFile held by the test plays a
 * save in progress, and lock files written by the test play saves that died. After each change the
 * tests compare the file's bytes, the error reported and the files left in the folder.
 */
#include "fixture.h"
#include "store/dictionaryfile.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

// The lock file beside the dictionary: a save waits for another one, gives up
// after a short while, and clears what a killed save left behind.
class TestSaveLock : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void init();
    void lockHeldTooLongRefusesTheChange();
    void lockReleasedWhileWaitingIsTaken();
    void lockLeftBehindIsCleared_data();
    void lockLeftBehindIsCleared();
    void leftoversOfAKilledSave_data();
    void leftoversOfAKilledSave();
    void folderWithoutWritePermissionRefusesTheChange();

private:
    // The tests assume the saver uses exactly this name, e.g. en-id.kvx.lock next to en-id.kvx.
    QString lockPath() const { return path + ".lock"; }
    // Hidden files are listed too, so a leftover dot file would fail the comparisons; folders are
    // not listed.
    QStringList filesBeside() const { return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

// WithB is Original with b inserted between a and c, so a save that went through shows as exactly
// these bytes.
const QByteArray Original = "a\t1\r\nc\t3\r\n";
const QByteArray WithB = "a\t1\r\nb\t2\r\nc\t3\r\n";

// A lock file as a process left it that no longer runs (no PID is that high).
const QByteArray GoneProcessLock = "999999999\nbrenvik-dictionary\n\n";

// The file must be open for setFileTime to work, hence ReadWrite on an existing file. A failing
// QVERIFY returns from this helper only, though the test is still marked failed.
static void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

void TestSaveLock::init()
{
    dir = std::make_unique<QTemporaryDir>();
    path = dir->filePath("en-id.kvx");
    writeBytes(path, Original);
    // The member is reused by every test, so it is read again here from the new path before any
    // change.
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
}

void TestSaveLock::lockHeldTooLongRefusesTheChange()
{
    // The holder keeps the lock through the whole call, so the save has to wait and then give up.
    QLockFile holder(lockPath());
    QVERIFY(holder.tryLock());

    const Result<qsizetype> status = dictionary.InsertEntry("b", "2");

    QVERIFY(!status.has_value());
    QVERIFY(!status.error().changedElsewhere());
    QCOMPARE(status.error().path, path);
    QVERIFY2(status.error().detail.contains("another program is saving"), qPrintable(reasonOf(status)));
    QVERIFY2(status.error().detail.contains(lockPath()), qPrintable(reasonOf(status)));
    QCOMPARE(readBytes(path), Original);
    QVERIFY(holder.isLocked());
    QCOMPARE(filesBeside(), QStringList({"en-id.kvx", "en-id.kvx.lock"}));

    // Nothing was lost: once the other save is done, the change goes through.
    holder.unlock();
    QVERIFY(dictionary.InsertEntry("b", "2").has_value());
    QCOMPARE(readBytes(path), WithB);
}

void TestSaveLock::lockReleasedWhileWaitingIsTaken()
{
    QLockFile holder(lockPath());
    QVERIFY(holder.tryLock());
    // Releases the lock after 300 ms while InsertEntry is waiting, so the save's wait has to last
    // longer than that.
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.unlock();
    });

    const Result<qsizetype> status = dictionary.InsertEntry("b", "2");
    // Joined before the checks and before holder leaves scope, since the thread uses holder by
    // reference.
    release.join();

    QVERIFY2(status.has_value(), qPrintable(reasonOf(status)));
    QCOMPARE(readBytes(path), WithB);
    QCOMPARE(filesBeside(), QStringList {"en-id.kvx"});
}

void TestSaveLock::lockLeftBehindIsCleared_data()
{
    QTest::addColumn<QByteArray>("lock");

    QTest::newRow("the lock of a process that is gone") << GoneProcessLock;
    QTest::newRow("an empty lock, as a save killed while creating it leaves") << QByteArray();
}

void TestSaveLock::lockLeftBehindIsCleared()
{
    QFETCH(QByteArray, lock);
    writeBytes(lockPath(), lock);

    // Removing index 0 from the a and c lines leaves only the c line.
    const Result<qsizetype> status = dictionary.RemoveEntry(0);

    QVERIFY2(status.has_value(), qPrintable(reasonOf(status)));
    QCOMPARE(readBytes(path), QByteArray("c\t3\r\n"));
    QCOMPARE(filesBeside(), QStringList {"en-id.kvx"});
}

// Each row gives a leftover's name and its time relative to the dead save's lock. Only the
// dictionary's name, a dot and six letters or digits, dated at or after the lock, should go:
// q1W2e3 at 0 seconds is removed, backup at -3600 is kept.
void TestSaveLock::leftoversOfAKilledSave_data()
{
    QTest::addColumn<bool>("killedSaveLeftItsLock");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("secondsAfterTheKilledSaveStarted");
    QTest::addColumn<bool>("removed");

    QTest::newRow("a temporary file made during the killed save is removed") << true << "en-id.kvx.AbCdEf" << 1 << true;
    QTest::newRow("one with digits is removed too") << true << "en-id.kvx.q1W2e3" << 0 << true;
    QTest::newRow("a file of that pattern from before the killed save is kept")
        << true << "en-id.kvx.backup" << -3600 << false;
    QTest::newRow("the other dictionary's temporary file is kept") << true << "id-en.kvx.AbCdEf" << 1 << false;
    QTest::newRow("five letters are not the pattern") << true << "en-id.kvx.AbCdE" << 1 << false;
    QTest::newRow("a dash is not the pattern") << true << "en-id.kvx.Ab-CdE" << 1 << false;
    QTest::newRow("without a lock left behind nothing is removed") << false << "en-id.kvx.AbCdEf" << 1 << false;
}

void TestSaveLock::leftoversOfAKilledSave()
{
    QFETCH(bool, killedSaveLeftItsLock);
    QFETCH(QString, name);
    QFETCH(int, secondsAfterTheKilledSaveStarted);
    QFETCH(bool, removed);
    // Set ten seconds back, so each row's offset, at most one second later, still lies in the
    // past.
    const QDateTime killedSaveStarted = QDateTime::currentDateTime().addSecs(-10);
    if (killedSaveLeftItsLock) {
        writeBytes(lockPath(), GoneProcessLock);
        setModified(lockPath(), killedSaveStarted);
    }
    const QString other = dir->filePath(name);
    writeBytes(other, "left\r\n");
    setModified(other, killedSaveStarted.addSecs(secondsAfterTheKilledSaveStarted));

    QVERIFY(dictionary.InsertEntry("b", "2").has_value());

    QCOMPARE(QFile::exists(other), !removed);
    QVERIFY(!QFile::exists(lockPath()));
    QCOMPARE(readBytes(path), WithB);
}

void TestSaveLock::folderWithoutWritePermissionRefusesTheChange()
{
    // Without write permission the lock file cannot be made; root writes anyway.
    QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // If the probe can be created despite read-only permissions, the process is not bound by them
    // and the result below proves nothing.
    const bool rootWritesAnyway = QFile(dir->filePath("probe")).open(QIODevice::WriteOnly);
    const Result<qsizetype> status = dictionary.InsertEntry("b", "2");
    // Permissions are restored before any check, since a failing check returns early and would
    // leave a folder the QTemporaryDir cannot empty.
    QVERIFY(
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (rootWritesAnyway)
        QSKIP("running as root: permissions do not stop the lock file");

    QVERIFY(!status.has_value());
    QVERIFY(!status.error().changedElsewhere());
    QVERIFY2(status.error().detail.contains(lockPath()), qPrintable(reasonOf(status)));
    QCOMPARE(readBytes(path), Original);
}

QTEST_GUILESS_MAIN(TestSaveLock)
#include "tst_savelock.moc"
