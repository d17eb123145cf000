#include "fixture.h"
#include "programrun.h"

#include <QTemporaryDir>
#include <QTest>

// --lookup and --suggest as a script or a terminal uses them: the real
// program, no display, over a small dictionary file named with --dictionary.
// English base forms come from the installed word lists.
static const QByteArray EnId = "child\tanak\r\n"
                               "go\tpergi\tberangkat\r\n"
                               "studied\tbelajar (lampau)\r\n"
                               "study\tbelajar\r\n";
static const QByteArray IdEn = "baca\tread\r\n"
                               "makan\teat\r\n"
                               "makanannya\this food\r\n"
                               "ramah\tfriendly\r\n"
                               "rumah\thouse\r\n";

class TestLookupCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void suggest_data();
    void suggest();
    void unreadableDictionaryIsReported();

private:
    int run(const QStringList &arguments);

    QTemporaryDir dir;
    QByteArray out;
    QByteArray err;
};

void TestLookupCommand::init()
{
    writeBytes(dir.filePath("en-id.kvx"), EnId);
    writeBytes(dir.filePath("id-en.kvx"), IdEn);
}

int TestLookupCommand::run(const QStringList &arguments)
{
    const ProgramRun ran = runProgram(PROGRAM, arguments, withoutDisplay());
    out = ran.out;
    err = ran.err;
    return ran.exitCode;
}

void TestLookupCommand::lookup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QByteArray>("how");

    QTest::newRow("a head word, its case ignored") << "id-en" << "Rumah" << 0 << QByteArray("rumah\nrumah =\nhouse\n")
                                                  << QByteArray();
    QTest::newRow("a meaning of two parts shows as the window shows it")
        << "en-id" << "go" << 0 << QByteArray("go\ngo =\npergi =\nberangkat\n") << QByteArray();
    QTest::newRow("an affixed word reaches its root")
        << "id-en" << "membacakan" << 0 << QByteArray("baca\nbaca =\nread\n") << QByteArray("membacakan → baca");
    QTest::newRow("a base form beats a longer head word")
        << "id-en" << "makanan" << 0 << QByteArray("makan\nmakan =\neat\n") << QByteArray("makanan → makan");
    QTest::newRow("an irregular form reaches its base") << "en-id" << "children" << 0
                                                        << QByteArray("child\nchild =\nanak\n") << QByteArray("→ child");
    QTest::newRow("a misspelling reaches the nearest head word")
        << "id-en" << "rumha" << 0 << QByteArray("rumah\nrumah =\nhouse\n") << QByteArray("rumha → rumah (spelling)");
    QTest::newRow("nothing near is no entry") << "id-en" << "xyzzy" << 1 << QByteArray()
                                              << QByteArray("no entry for 'xyzzy'");
}

void TestLookupCommand::lookup()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, printed);
    QFETCH(QByteArray, how);
    const QByteArray before = readBytes(dir.filePath(file + ".kvx"));

    QCOMPARE(run({"--lookup", word, "--direction", file, "--dictionary", dir.filePath(file + ".kvx")}), exitCode);

    QCOMPARE(out, printed);
    QVERIFY2(how.isEmpty() ? err.isEmpty() : err.contains(how), err.constData());
    QCOMPARE(readBytes(dir.filePath(file + ".kvx")), before);
}

void TestLookupCommand::suggest_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("base forms") << "en-id" << "children" << QByteArray("child\n");
    QTest::newRow("spellings, best first") << "id-en" << "rumha" << QByteArray("rumah\nramah\n");
    QTest::newRow("base forms before spellings") << "en-id" << "studies" << QByteArray("study\nstudied\n");
    QTest::newRow("none for a head word") << "id-en" << "rumah" << QByteArray();
    QTest::newRow("none for nothing near") << "id-en" << "xyzzy" << QByteArray();
}

void TestLookupCommand::suggest()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QByteArray, printed);

    QCOMPARE(run({"--suggest", word, "--direction", file, "--dictionary", dir.filePath(file + ".kvx")}), 0);

    QCOMPARE(out, printed);
}

void TestLookupCommand::unreadableDictionaryIsReported()
{
    const QString missing = dir.filePath("missing.kvx");

    QCOMPARE(run({"--lookup", "rumah", "--dictionary", missing}), 1);

    QVERIFY2(err.startsWith("brenvik-dictionary: " + missing.toUtf8()), err.constData());
    QCOMPARE(out, QByteArray());
    QVERIFY2(!QFileInfo::exists(missing), "a look-up made the file it could not read");
}

QTEST_GUILESS_MAIN(TestLookupCommand)
#include "tst_lookupcommand.moc"
