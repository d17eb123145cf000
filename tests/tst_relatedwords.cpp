#include "fixture.h"
#include "wordforms/relatedwords.h"
#include "wordforms/sortedlines.h"
#include "wordforms/thesaurus.h"
#include "wordforms/wordnet.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// The words related to a word by the language data scripts/install-deps
// installs: WordNet for English, the Indonesian thesaurus for Indonesian.
class TestRelatedWords : public QObject
{
    Q_OBJECT

private slots:
    void sameMeaning_data();
    void sameMeaning();
    void sameRoot_data();
    void sameRoot();
    void knowsBaseFormsOnly_data();
    void knowsBaseFormsOnly();
    void sortedLineSearch_data();
    void sortedLineSearch();
    void thesaurusFileAsWritten();
    void wordNetFilesAsWritten_data();
    void wordNetFilesAsWritten();
    void withoutItsFilesKnowsNothing();
};

void TestRelatedWords::sameMeaning_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("among");
    QTest::addColumn<QString>("notAmong");

    QTest::newRow("Indonesian") << Language::Indonesian << "kasus" << QStringList {"perkara", "masalah"} << "kasus";
    QTest::newRow("Indonesian, a capital ignored")
        << Language::Indonesian << "Yaitu" << QStringList {"yakni"} << "yaitu";
    // Antonyms are listed among the senses; they mean the opposite.
    QTest::newRow("no antonym") << Language::Indonesian << "abadi" << QStringList {"kekal"} << "sementara";
    QTest::newRow("English") << Language::English << "provide" << QStringList {"supply"} << "provide";
    QTest::newRow("English, a phrase with spaces")
        << Language::English << "look for" << QStringList {"search"} << "look_for";
    QTest::newRow("a word WordNet lacks") << Language::English << "xyzzy" << QStringList {} << "";
}

void TestRelatedWords::sameMeaning()
{
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(QStringList, among);
    QFETCH(QString, notAmong);

    const QStringList same = InstalledRelatedWords(language)->sameMeaningAs(word);

    for (const QString &expected : among)
        QVERIFY2(same.contains(expected), qPrintable(same.join(", ")));
    if (among.isEmpty())
        QCOMPARE(same, QStringList());
    if (!notAmong.isEmpty())
        QVERIFY2(!same.contains(notAmong, Qt::CaseInsensitive), qPrintable(same.join(", ")));
    QCOMPARE(QStringList(same).removeDuplicates(), 0);
}

void TestRelatedWords::sameRoot_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("related");
    QTest::addColumn<bool>("found");

    QTest::newRow("an adjective's noun") << "evident"
                                         << "evidence" << true;
    QTest::newRow("the noun an adjective pertains to") << "technological"
                                                       << "technology" << true;
    QTest::newRow("the shorter word a noun is built on") << "leader"
                                                         << "lead" << true;
    QTest::newRow("with its last letter changed") << "presidency"
                                                  << "president" << true;
    // Only links from the word itself count, not from the others of its
    // synset: "apparent" shares evident's synset, not its root.
    QTest::newRow("not another word's") << "apparent"
                                        << "evidence" << false;
    QTest::newRow("not a longer word a verb makes") << "develop"
                                                    << "development" << false;
    QTest::newRow("not a root too short to tell") << "rate"
                                                  << "rat" << false;
}

void TestRelatedWords::sameRoot()
{
    QFETCH(QString, word);
    QFETCH(QString, related);
    QFETCH(bool, found);

    const QStringList rooted = InstalledRelatedWords(Language::English)->sameRootAs(word);

    QVERIFY2(rooted.contains(related, Qt::CaseInsensitive) == found, qPrintable(rooted.join(", ")));
}

void TestRelatedWords::knowsBaseFormsOnly_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");

    QTest::newRow("an English base form") << Language::English << "warn" << true;
    QTest::newRow("an English inflection") << Language::English << "warned" << false;
    QTest::newRow("the first word of the index") << Language::English << "'hood" << true;
    QTest::newRow("the last word of the index") << Language::English << "zyrian" << true;
    QTest::newRow("after the last") << Language::English << "zzzz" << false;
    QTest::newRow("an Indonesian root") << Language::Indonesian << "pantau" << true;
    QTest::newRow("an Indonesian affixed word") << Language::Indonesian << "memantau" << false;
}

void TestRelatedWords::knowsBaseFormsOnly()
{
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(bool, known);

    QCOMPARE(InstalledRelatedWords(language)->knows(word), known);
}

void TestRelatedWords::sortedLineSearch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("line");

    const QByteArray sorted = "header z\nant|1\nbee|2\ncat|3\ndog|4\n";
    QTest::newRow("the first after the header") << sorted << QByteArray("ant") << QByteArray("ant|1");
    QTest::newRow("in the middle") << sorted << QByteArray("cat") << QByteArray("cat|3");
    QTest::newRow("the last") << sorted << QByteArray("dog") << QByteArray("dog|4");
    QTest::newRow("the last without its LF") << QByteArray("ant|1\nbee|2") << QByteArray("bee") << QByteArray("bee|2");
    QTest::newRow("before the first") << sorted << QByteArray("aardvark") << QByteArray();
    QTest::newRow("after the last") << sorted << QByteArray("eel") << QByteArray();
    QTest::newRow("between two") << sorted << QByteArray("bat") << QByteArray();
    QTest::newRow("a key the start of another") << sorted << QByteArray("ca") << QByteArray();
    QTest::newRow("the header is not searched") << sorted << QByteArray("header z") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray("ant") << QByteArray();
}

void TestRelatedWords::sortedLineSearch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, line);
    const qint64 start = bytes.startsWith("header") ? bytes.indexOf('\n') + 1 : 0;

    QCOMPARE(FindSortedLine(bytes, start, key, '|').toByteArray(), line);
}

void TestRelatedWords::thesaurusFileAsWritten()
{
    QTemporaryDir dir;
    // Latin-1, as the office suites' thesauri often are; an entry's count
    // of senses says how many lines are its own.
    const QByteArray data = "ISO-8859-1\n"
                            "caf\xe9|2\n"
                            "(n)|kedai|warung\n"
                            "[ant]|rumah\n"
                            "kedai|1\n"
                            "(n)|caf\xe9|toko\n";
    writeBytes(dir.filePath("th.dat"), data);
    writeBytes(dir.filePath("th.idx"), "ISO-8859-1\n2\ncaf\xe9|11\nkedai|47\n");

    const Thesaurus thesaurus(dir.filePath("th.idx"), dir.filePath("th.dat"));

    QCOMPARE(thesaurus.sameMeaningAs(u"Café"), QStringList({"kedai", "warung"}));
    QCOMPARE(thesaurus.sameMeaningAs(u"kedai"), QStringList({"café", "toko"}));
    QVERIFY(thesaurus.knows(u"café"));
    QCOMPARE(thesaurus.sameMeaningAs(u"toko"), QStringList());
}

void TestRelatedWords::wordNetFilesAsWritten_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("same");

    QTest::newRow("a synset's words but the one asked") << "weevil" << QStringList {"snout beetle"};
    QTest::newRow("a word count past the int range is no synset") << "huge" << QStringList {};
    QTest::newRow("a pointer count past the int range is no synset") << "many" << QStringList {};
}

// A damaged file's counts, far beyond its line, are checked before any
// field they point at is read.
void TestRelatedWords::wordNetFilesAsWritten()
{
    QFETCH(QString, word);
    QFETCH(QStringList, same);

    QTemporaryDir dir;
    writeBytes(dir.filePath("data.noun"),
               "00000000 05 n 02 weevil 0 snout_beetle 0 000 | a beetle\n"
               "00000056 05 n 7fffffff huge 0 000 | damaged\n"
               "00000100 05 n 02 many 0 several 0 1073741824 | damaged\n");
    writeBytes(dir.filePath("index.noun"),
               "huge n 1 0 1 0 00000056\n"
               "many n 1 0 1 0 00000100\n"
               "weevil n 1 0 1 0 00000000\n");

    const WordNet wordNet(dir.path());

    QVERIFY(wordNet.knows(word));
    QCOMPARE(wordNet.sameMeaningAs(word), same);
}

void TestRelatedWords::withoutItsFilesKnowsNothing()
{
    const Thesaurus thesaurus(QStringLiteral("/nonexistent/th.idx"), QStringLiteral("/nonexistent/th.dat"));

    QVERIFY(!thesaurus.knows(u"kasus"));
    QCOMPARE(thesaurus.sameMeaningAs(u"kasus"), QStringList());
}

QTEST_GUILESS_MAIN(TestRelatedWords)
#include "tst_relatedwords.moc"
