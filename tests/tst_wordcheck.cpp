/*
 * Checks WordCheck against the installed Hunspell lists for English and Indonesian: which strings
 * count as words, which corrections a slip gets, how a check with lists that failed to load
 * answers, and whether checks made and used on several threads at once stay correct. initTestCase
 * loads one check per language into a shared WordChecks, which the data-driven tests pick from by
 * Language through of(). The test of missing lists and the thread test build their own checks, and
 * the thread test reads the shared English check only once its threads have ended.
 */
#include "wordforms/wordcheck.h"

#include <QTest>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// Lets Language be used as a QTest data column and read back with QFETCH, which need a registered
// metatype.
Q_DECLARE_METATYPE(Language)

// Whether a word is a word of its language, by the system's Hunspell lists
// that scripts/install-deps installs: the judge that keeps a word the
// dictionary lacks from being given a look-alike.
class TestWordCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tellsWordsFromMisspellings_data();
    void tellsWordsFromMisspellings();
    void correctsAMisspellingToWords_data();
    void correctsAMisspellingToWords();
    void withoutItsListsKnowsNoWord();
    void madeOnManyThreadsAtOnce();

private:
    // Filled by initTestCase, which QTest runs before any test; the tests dereference it without
    // checking, so they depend on that order.
    std::optional<WordChecks> checks;
};

void TestWordCheck::initTestCase()
{
    checks.emplace(WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian));
    // Stops the run at once, naming the packages to install, instead of letting every data row
    // fail on an unloaded list.
    QVERIFY2(checks->english.isLoaded() && checks->indonesian.isLoaded(), "hunspell-en-us or hunspell-id is missing");
}

void TestWordCheck::tellsWordsFromMisspellings_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");

    // Words a dictionary may lack, which once drew a look-alike.
    QTest::newRow("lanjut") << Language::Indonesian << "lanjut" << true;
    QTest::newRow("terulang, affixed") << Language::Indonesian << "terulang" << true;
    QTest::newRow("rumahnya, with a possessive") << Language::Indonesian << "rumahnya" << true;
    QTest::newRow("warned") << Language::English << "warned" << true;
    QTest::newRow("defensive") << Language::English << "defensive" << true;
    QTest::newRow("a capital at the start of a sentence") << Language::English << "The" << true;
    QTest::newRow("a name") << Language::English << "Jakarta" << true;
    // Slips, with an affix and without.
    QTest::newRow("menaikan") << Language::Indonesian << "menaikan" << false;
    QTest::newRow("dirwat") << Language::Indonesian << "dirwat" << false;
    QTest::newRow("patints") << Language::English << "patints" << false;
    QTest::newRow("hosue") << Language::English << "hosue" << false;
    // A real Indonesian word must still be refused by the English check, so each check answers
    // only for its own language.
    QTest::newRow("a word of the other language") << Language::English << "rumah" << false;
    QTest::newRow("a character the Indonesian list cannot spell") << Language::Indonesian << "ruma\u0127" << false;
    // An empty string is never a word, so isWord must not take it as a match.
    QTest::newRow("nothing") << Language::English << "" << false;
}

void TestWordCheck::tellsWordsFromMisspellings()
{
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(bool, known);

    QCOMPARE(checks->of(language).isWord(word), known);
}

void TestWordCheck::correctsAMisspellingToWords_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("misspelt");
    QTest::addColumn<QString>("meant");

    QTest::newRow("a letter dropped inside an affixed word") << Language::Indonesian << "dirwat"
                                                             << "dirawat";
    QTest::newRow("a doubled letter dropped") << Language::Indonesian << "menaikan"
                                              << "menaikkan";
    QTest::newRow("an English plural") << Language::English << "patints"
                                       << "patients";
    QTest::newRow("letters swapped") << Language::English << "hosue"
                                     << "house";
}

void TestWordCheck::correctsAMisspellingToWords()
{
    QFETCH(Language, language);
    QFETCH(QString, misspelt);
    QFETCH(QString, meant);

    // Asks for at most five suggestions; the meant word must be among them, not necessarily first.
    const QStringList corrected = checks->of(language).corrections(misspelt, 5);

    // On failure the message lists what came back, so a missing suggestion shows what was offered
    // instead.
    QVERIFY2(corrected.contains(meant), qPrintable(corrected.join(u", ")));
    for (const QString &word : corrected)
        QVERIFY2(!word.contains(u' ') && word == word.toLower(), qPrintable(word));
}

void TestWordCheck::withoutItsListsKnowsNoWord()
{
    // Paths that cannot exist give a check whose lists did not load; it must still answer every
    // call.
    const WordCheck none(QStringLiteral("/nonexistent/en_US.aff"), QStringLiteral("/nonexistent/en_US.dic"));

    QVERIFY(!none.isLoaded());
    QVERIFY(!none.isWord(u"house"));
    // A check that did not load suggests nothing and returns an empty list.
    QCOMPARE(none.corrections(u"hosue", 5), QStringList());
}

// The hint tells words on one thread while a spelling search makes its own
// lists and asks for corrections on another, and a word handed over asks on
// the first: Hunspell's shared tables must survive that.
void TestWordCheck::madeOnManyThreadsAtOnce()
{
    // Eight threads split by parity, odd ones on English and even ones on Indonesian, so both
    // lists are loaded and queried at the same time.
    constexpr int Threads = 8;
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    // Atomic because all eight threads increment it; it is compared once, on this thread, after
    // every thread has joined.
    std::atomic<int> wrong {0};
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([&wrong, thread] {
            for (int round = 0; round < 6; ++round) {
                // Each of the six rounds builds a fresh check, so loading lists overlaps with
                // other threads' lookups.
                const WordCheck check = WordCheck::installed(thread % 2 ? Language::English : Language::Indonesian);
                for (int word = 0; word < 200; ++word) {
                    // Each pass must accept a word of the thread's language and refuse the slip;
                    // either mistake counts once.
                    if (!check.isWord(thread % 2 ? u"house" : u"rumah") || check.isWord(u"hosue"))
                        ++wrong;
                }
                // Only a non-empty answer is required here, so three suggestions are enough;
                // getting none counts as wrong.
                if (check.corrections(thread % 2 ? u"hosue" : u"rumha", 3).isEmpty())
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    QCOMPARE(wrong.load(), 0);
    // The shared English check must still answer after the threads end; either spelling passes, so
    // the result does not hang on which form the list holds.
    QVERIFY(checks->english.isWord(u"naïve") || checks->english.isWord(u"naive"));
}

QTEST_GUILESS_MAIN(TestWordCheck)
#include "tst_wordcheck.moc"
