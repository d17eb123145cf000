#include "fixture.h"
#include "programrun.h"

#include <QTemporaryDir>
#include <QTest>

// --lookup and --suggest as a script or a terminal uses them: the real
// program, no display, over a small dictionary file named with --dictionary.
// English base forms come from the installed word lists.
static const QByteArray EnId = "child\tanak\r\n"
                               "evidence\tbukti\r\n"
                               "go\tpergi\tberangkat\r\n"
                               "go on\tmelanjutkan\r\n"
                               "development\tpembangunan\r\n"
                               "late\tterlambat\r\n"
                               "lead\tmemimpin\r\n"
                               "oil\tminyak\r\n"
                               "studied\tbelajar (lampau)\r\n"
                               "study\tbelajar\r\n"
                               "supply\tpasokan\r\n"
                               "went\tpergi (lampau)\r\n";
static const QByteArray IdEn = "baca\tread\r\n"
                               "makan\teat\r\n"
                               "makanannya\this food\r\n"
                               "masalah\tproblem\r\n"
                               "mau\twant\r\n"
                               "panen\tharvest\r\n"
                               "perkara\tcase\r\n"
                               "ramah\tfriendly\r\n"
                               "rumah\thouse\r\n"
                               "tanggung jawab\tresponsibility\r\n";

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
    void withoutADirectionBothAreSearched_data();
    void withoutADirectionBothAreSearched();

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

    QTest::newRow("a head word, its case ignored")
        << "id-en"
        << "Rumah" << 0 << QByteArray("rumah\nrumah =\nhouse\n") << QByteArray("Rumah → rumah (exact) in id-en");
    QTest::newRow("a meaning of two parts shows as the window shows it")
        << "en-id"
        << "go" << 0 << QByteArray("go\ngo =\npergi =\nberangkat\n") << QByteArray("(exact) in en-id");
    QTest::newRow("an affixed word reaches its root")
        << "id-en"
        << "membacakan" << 0 << QByteArray("baca\nbaca =\nread\n") << QByteArray("membacakan → baca (base form: ");
    QTest::newRow("a base form beats a longer head word")
        << "id-en"
        << "makanan" << 0 << QByteArray("makan\nmakan =\neat\n") << QByteArray("makanan → makan (base form");
    QTest::newRow("an irregular form reaches its base")
        << "en-id"
        << "children" << 0 << QByteArray("child\nchild =\nanak\n") << QByteArray("children → child (base form");
    QTest::newRow("a misspelling reaches the nearest head word")
        << "id-en"
        << "rumha" << 0 << QByteArray("rumah\nrumah =\nhouse\n") << QByteArray("rumha → rumah (spelling) in id-en");
    QTest::newRow("a head word that is an irregular form names its base")
        << "en-id"
        << "went" << 0 << QByteArray("went\nwent =\npergi (lampau)\n") << QByteArray("also a form of: go");
    // The language's correction of it is built on a head word.
    QTest::newRow("a misspelt affixed word reaches its root")
        << "id-en"
        << "membcakan" << 0 << QByteArray("baca\nbaca =\nread\n") << QByteArray("membcakan → baca (spelling) in id-en");
    QTest::newRow("a misspelt inflected word reaches its base")
        << "en-id"
        << "studyng" << 0 << QByteArray("study\nstudy =\nbelajar\n")
        << QByteArray("studyng → study (spelling) in en-id");
    QTest::newRow("nothing near is no entry")
        << "id-en"
        << "xyzzy" << 1 << QByteArray() << QByteArray("'xyzzy' is not in the dictionary");
    // A word of its language one letter from a head word is missing, not
    // misspelt: the look-alike is no answer.
    QTest::newRow("an English word near a head word")
        << "en-id"
        << "stud" << 1 << QByteArray() << QByteArray("'stud' is not in the dictionary");
    QTest::newRow("an Indonesian word near a head word")
        << "id-en"
        << "ramai" << 1 << QByteArray() << QByteArray("'ramai' is not in the dictionary");
    QTest::newRow("a word of the other language")
        << "en-id"
        << "rumah" << 1 << QByteArray() << QByteArray("'rumah' is not in the dictionary");
    QTest::newRow("a derived word reaches the head word of its root")
        << "en-id"
        << "evident" << 0 << QByteArray("evidence\nevidence =\nbukti\n")
        << QByteArray("evident → evidence (related form) in en-id");
    QTest::newRow("a prefixed compound reaches its word")
        << "en-id"
        << "non-oil" << 0 << QByteArray("oil\noil =\nminyak\n") << QByteArray("non-oil → oil (base form: non- · oil)");
    QTest::newRow("a hyphenated compound reaches its first piece")
        << "en-id"
        << "late-stage" << 0 << QByteArray("late\nlate =\nterlambat\n")
        << QByteArray("late-stage → late (base form: late · stage)");
    QTest::newRow("an Indonesian prefix written solid")
        << "id-en"
        << "pascapanen" << 0 << QByteArray("panen\npanen =\nharvest\n") << QByteArray("(base form: pasca- · panen)");
    // Not a misspelling of a look-alike: its pieces are simply not there.
    QTest::newRow("a compound of missing pieces")
        << "id-en"
        << "non-migas" << 1 << QByteArray() << QByteArray("'non-migas' is not in the dictionary");
    QTest::newRow("a phrase of real words is missing, not misspelt")
        << "en-id"
        << "oil supplies" << 1 << QByteArray() << QByteArray("'oil supplies' is not in the dictionary");
    QTest::newRow("a missing word names words of the same meaning")
        << "id-en"
        << "kasus" << 1 << QByteArray() << QByteArray("related in id-en: ≈ masalah, ≈ perkara");
    QTest::newRow("and the phrases it begins")
        << "id-en"
        << "tanggung" << 1 << QByteArray() << QByteArray("phrases in id-en: tanggung jawab");
    QTest::newRow("a noun reaches the shorter word it is built on")
        << "en-id"
        << "leaders" << 0 << QByteArray("lead\nlead =\nmemimpin\n") << QByteArray("leaders → lead (related form)");
    QTest::newRow("a verb's derived noun is another thing")
        << "en-id"
        << "develop" << 1 << QByteArray() << QByteArray("'develop' is not in the dictionary");
    QTest::newRow("a conjunction with -pun is a word of its own")
        << "id-en"
        << "maupun" << 1 << QByteArray() << QByteArray("'maupun' is not in the dictionary");
    // Most likely a name: its look-alike is offered, not given.
    QTest::newRow("a capitalised word of neither language")
        << "id-en"
        << "Rumha" << 1 << QByteArray() << QByteArray("'Rumha' is not in the dictionary");
    QTest::newRow("a piece of two letters is no word")
        << "en-id"
        << "Ki-oil" << 1 << QByteArray() << QByteArray("'Ki-oil' is not in the dictionary");
    QTest::newRow("English words of the same meaning")
        << "en-id"
        << "provide" << 1 << QByteArray() << QByteArray("related in en-id: ≈ supply");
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

    QTest::newRow("base forms") << "en-id"
                                << "children" << QByteArray("child\n");
    QTest::newRow("spellings, best first") << "id-en"
                                           << "rumha" << QByteArray("rumah\nramah\n");
    QTest::newRow("base forms before spellings") << "en-id"
                                                 << "studyed" << QByteArray("study\nstudied\n");
    QTest::newRow("no spellings for a word of its language") << "en-id"
                                                             << "studies" << QByteArray("study\n");
    QTest::newRow("no spellings for a word of the other language") << "en-id"
                                                                   << "rumah" << QByteArray();
    QTest::newRow("none for a head word") << "id-en"
                                          << "rumah" << QByteArray();
    QTest::newRow("the roots of the corrections of a misspelt affixed word")
        << "id-en"
        << "membcakan" << QByteArray("baca\nmakan\n");
    QTest::newRow("the base of a head word that is an irregular form") << "en-id"
                                                                       << "went" << QByteArray("go\n");
    QTest::newRow("the spellings near a name") << "id-en"
                                               << "Rumha" << QByteArray("rumah\nramah\n");
    QTest::newRow("the phrases a head word begins") << "en-id"
                                                    << "go" << QByteArray("go on\n");
    QTest::newRow("the head word of a derived word's root") << "en-id"
                                                            << "evident" << QByteArray("evidence\n");
    QTest::newRow("words of the same meaning as a missing word") << "id-en"
                                                                 << "kasus" << QByteArray("masalah\nperkara\n");
    QTest::newRow("none for nothing near") << "id-en"
                                           << "xyzzy" << QByteArray();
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

void TestLookupCommand::withoutADirectionBothAreSearched_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("headWord");
    QTest::addColumn<QByteArray>("how");

    // Each step in English-Indonesian, then in Indonesian-English, before the
    // next: an Indonesian head word beats an English look-alike.
    QTest::newRow("a head word of English-Indonesian")
        << "house" << QByteArray("house") << QByteArray("(exact) in en-id");
    QTest::newRow("a head word of Indonesian-English only")
        << "desa" << QByteArray("desa") << QByteArray("desa → desa (exact, the other direction) in id-en");
    QTest::newRow("an English base form")
        << "villages" << QByteArray("village") << QByteArray("(base form: village · -s) in en-id");
    QTest::newRow("an Indonesian base form")
        << "rumahnya" << QByteArray("rumah") << QByteArray("(base form: rumah · -nya, the other direction) in id-en");
}

// Over the starter dictionaries beside the program, which hold the
// hand-written entries whatever else the build found.
void TestLookupCommand::withoutADirectionBothAreSearched()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, headWord);
    QFETCH(QByteArray, how);

    QCOMPARE(run({"--lookup", word}), 0);

    QCOMPARE(out.split('\n').value(0), headWord);
    QVERIFY2(err.contains(how), err.constData());
}

QTEST_GUILESS_MAIN(TestLookupCommand)
#include "tst_lookupcommand.moc"
