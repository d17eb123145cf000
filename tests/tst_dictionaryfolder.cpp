/*
 * Runs chooseDictionaryFolder against a mock layout in a fresh temporary tree: a program folder, a
 * user folder under home, and a folder of installed starters. Each check places .kvx files in some
 * of these and calls chooseDictionaryFolder once with the three paths. It then compares the folder
 * returned and what the user folder holds afterwards, and confirms that the program and starter
 * folders are unchanged. init creates only the program folder, so the user folder exists only
 * where a test makes it. cleanup deletes the whole tree before the next test.
 */
#include "app/dictionaryfolder.h"
#include "fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Which folder the program keeps its dictionaries in, and how the user's
// own folder is first filled from the installed starters.
class TestDictionaryFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderIsChosenAndSeeded_data();
    void folderIsChosenAndSeeded();
    void userCopyOfAReadOnlyStarterIsWritable();
    void folderThatCannotBePreparedIsReported_data();
    void folderThatCannotBePreparedIsReported();

private:
    // All three paths lie under root, so each init moves them into the new tree.
    QString program() const { return root->filePath("program"); }
    QString user() const { return root->filePath("home/.local/share/brenvik-dictionary"); }
    QString starters() const { return root->filePath("share/brenvik-dictionary"); }
    // The files of folder as name=bytes, "<missing>" for each one absent.
    static QStringList contents(const QString &folder);
    // The folder is made even when files is empty. For that reason folderIsChosenAndSeeded fills
    // the user folder only when the row gives it files.
    static void fill(const QString &folder, const QMap<QString, QByteArray> &files);

    // A pointer, so init can give every test a new tree and cleanup can delete it.
    std::unique_ptr<QTemporaryDir> root;
};

// UsersEnId differs from StarterEnId, so a starter copied over the user's file would show up in
// the comparison.
static const QByteArray StarterEnId = "apple\tapel\r\n";
static const QByteArray StarterIdEn = "apel\tapple\r\n";
static const QByteArray UsersEnId = "apple\tapel\r\nzebra\tkuda belang\r\n";

void TestDictionaryFolder::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(program()));
}

void TestDictionaryFolder::cleanup()
{
    root.reset();
}

QStringList TestDictionaryFolder::contents(const QString &folder)
{
    QStringList found;
    // Only these two names are examined; any other file in the folder is ignored.
    for (const QString name : {"en-id.kvx", "id-en.kvx"})
        found.append(name + '=' + QString::fromLatin1(describeFile(QDir(folder).filePath(name))));
    return found;
}

void TestDictionaryFolder::fill(const QString &folder, const QMap<QString, QByteArray> &files)
{
    QVERIFY(QDir().mkpath(folder));
    for (auto file = files.begin(); file != files.end(); ++file)
        writeBytes(QDir(folder).filePath(file.key()), file.value());
}

using Files = QMap<QString, QByteArray>;

// portable says whether the program folder should be chosen rather than the user's. userAfter is
// the user folder's state afterwards.
void TestDictionaryFolder::folderIsChosenAndSeeded_data()
{
    QTest::addColumn<Files>("inProgram");
    QTest::addColumn<Files>("inUser");
    QTest::addColumn<Files>("installed");
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QStringList>("userAfter");

    const Files both = {{"en-id.kvx", StarterEnId}, {"id-en.kvx", StarterIdEn}};
    // Both rows where the program folder holds a dictionary leave the user folder uncreated, with
    // both files missing.
    QTest::newRow("a program folder holding en-id.kvx is used and the user's folder left alone")
        << Files {{"en-id.kvx", UsersEnId}} << Files() << both << true
        << QStringList {"en-id.kvx=<missing>", "id-en.kvx=<missing>"};
    QTest::newRow("a program folder holding only id-en.kvx is used as well")
        << Files {{"id-en.kvx", StarterIdEn}} << Files() << both << true
        << QStringList {"en-id.kvx=<missing>", "id-en.kvx=<missing>"};
    QTest::newRow("on first use both starters are copied to the user's folder")
        << Files() << Files() << both << false << QStringList {"en-id.kvx=" + StarterEnId, "id-en.kvx=" + StarterIdEn};
    QTest::newRow("a user's dictionary is never replaced; only the missing one is copied")
        << Files() << Files {{"en-id.kvx", UsersEnId}} << both << false
        << QStringList {"en-id.kvx=" + UsersEnId, "id-en.kvx=" + StarterIdEn};
    // Empty files count as present, so nothing is copied over them.
    QTest::newRow("a user's empty dictionary stays empty") << Files() << Files {{"en-id.kvx", ""}, {"id-en.kvx", ""}}
                                                           << both << false << QStringList {"en-id.kvx=", "id-en.kvx="};
    // Although no starter exists, the user folder is still created, as the isDir check in the test
    // confirms.
    QTest::newRow("with no starter installed the folder is made and the files left to be created empty")
        << Files() << Files() << Files() << false << QStringList {"en-id.kvx=<missing>", "id-en.kvx=<missing>"};
    QTest::newRow("with one starter installed only that one is copied")
        << Files() << Files() << Files {{"id-en.kvx", StarterIdEn}} << false
        << QStringList {"en-id.kvx=<missing>", "id-en.kvx=" + StarterIdEn};
}

void TestDictionaryFolder::folderIsChosenAndSeeded()
{
    QFETCH(Files, inProgram);
    QFETCH(Files, inUser);
    QFETCH(Files, installed);
    QFETCH(bool, portable);
    QFETCH(QStringList, userAfter);
    fill(program(), inProgram);
    if (!inUser.isEmpty())
        fill(user(), inUser);
    fill(starters(), installed);
    // Snapshots taken before the call let the test prove that neither folder was written to.
    const QStringList programBefore = contents(program());
    const QStringList startersBefore = contents(starters());

    const Result<QString> chosen = chooseDictionaryFolder(program(), user(), starters());

    QVERIFY2(chosen, qPrintable(chosen ? QString() : chosen.error().describe()));
    QCOMPARE(*chosen, portable ? program() : user());
    // The user folder must exist exactly when it was chosen or the row made it itself. A portable
    // choice must create nothing there.
    QCOMPARE(QFileInfo(user()).isDir(), !portable || !inUser.isEmpty());
    QCOMPARE(contents(user()), userAfter);
    QCOMPARE(contents(program()), programBefore);
    QCOMPARE(contents(starters()), startersBefore);
}

// Installed files are often read-only; the user's copy must take changes.
void TestDictionaryFolder::userCopyOfAReadOnlyStarterIsWritable()
{
    fill(starters(), {{"en-id.kvx", StarterEnId}});
    const QString starter = QDir(starters()).filePath("en-id.kvx");
    // The starter is readable by everyone and writable by no one.
    QVERIFY(QFile::setPermissions(starter, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY(chooseDictionaryFolder(program(), user(), starters()));

    const QString copy = QDir(user()).filePath("en-id.kvx");
    QCOMPARE(readBytes(copy), StarterEnId);
    // The copy must be writable even though its source was not.
    QVERIFY(QFile::permissions(copy) & QFile::WriteOwner);
    // The "current user" bits say what root may do, whatever the mode.
    const QFileDevice::Permissions mode =
        QFile::permissions(starter) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    // The starter's own mode is unchanged, apart from the user bits masked above.
    QCOMPARE(mode, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

void TestDictionaryFolder::folderThatCannotBePreparedIsReported_data()
{
    // blocked is the path, relative to root, where a plain file is written. named is the path the
    // error must carry.
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("named");
    // Empty where the system's own words give the reason.
    QTest::addColumn<QString>("reason");

    QTest::newRow("a file where the user's folder should be") << "home/.local/share/brenvik-dictionary"
                                                              << "home/.local/share/brenvik-dictionary"
                                                              << "a file stands where the folder should be";
    // The file blocks a parent folder, yet the error names the user folder that could not be made.
    QTest::newRow("a file where a folder above the user's should be") << "home/.local"
                                                                      << "home/.local/share/brenvik-dictionary"
                                                                      << "the folder cannot be created";
    // With nothing blocked, a folder is made under the name of the en-id.kvx starter.
    QTest::newRow("a starter that is a folder, not a file") << ""
                                                            << "share/brenvik-dictionary/en-id.kvx"
                                                            << "";
}

void TestDictionaryFolder::folderThatCannotBePreparedIsReported()
{
    QFETCH(QString, blocked);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    fill(starters(), {{"id-en.kvx", StarterIdEn}});
    if (blocked.isEmpty()) {
        QVERIFY(QDir().mkpath(root->filePath(named)));
    } else {
        // The blocking file's parent folder is made first, so writing the file itself can succeed.
        QVERIFY(QDir().mkpath(QFileInfo(root->filePath(blocked)).path()));
        writeBytes(root->filePath(blocked), "not a folder");
    }

    const Result<QString> chosen = chooseDictionaryFolder(program(), user(), starters());

    QVERIFY(!chosen);
    QCOMPARE(chosen.error().path, root->filePath(named));
    // The detail must never be empty, even when the system's own text is not compared.
    QVERIFY(!chosen.error().detail.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(chosen.error().detail, reason);
    // A failed preparation leaves no en-id.kvx copy in the user folder.
    QVERIFY(!QFileInfo::exists(QDir(user()).filePath("en-id.kvx")));
    // The id-en.kvx starter keeps its contents after the failure.
    QCOMPARE(readBytes(QDir(starters()).filePath("id-en.kvx")), StarterIdEn);
}

QTEST_GUILESS_MAIN(TestDictionaryFolder)
#include "tst_dictionaryfolder.moc"
