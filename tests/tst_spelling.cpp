#include "fixture.h"
#include "store/linetable.h"
#include "store/windows1252.h"
#include "wordforms/spelling.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <vector>

// The head words offered for a word that is none: which are in reach, in
// which order, and whether the intended word of real slips comes out on top
// in the real starter dictionaries.
class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void offersHeadWordsWithinTwoEdits_data();
    void offersHeadWordsWithinTwoEdits();
    void ranksTheLikelierSlipFirst_data();
    void ranksTheLikelierSlipFirst();
    void offersEachHeadWordOnce();
    void keepsToTheLimit_data();
    void keepsToTheLimit();
    void agreesWithACountCellByCell();
    void givesUpWhenStopped();
    void intendedWordIsAmongTheFirstThree_data();
    void intendedWordIsAmongTheFirstThree();
};

namespace {

// A table of the given lines, each ended by CR LF.
LineTable tableOf(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return LineTable::fromFileBytes(bytes);
}

LineTable tableOfHeadWords(const QStringList &headWords)
{
    QList<QByteArray> lines;
    for (const QString &word : headWords) {
        QByteArray line;
        if (!AppendWindows1252(word, line))
            qFatal("a test head word is not Windows-1252");
        lines += line + "\tmeaning";
    }
    return tableOf(lines);
}

QStringList suggestedHeadWords(const LineTable &table, const QString &word, qsizetype limit = 100)
{
    QStringList words;
    for (const qsizetype position : SpellingSuggestions(table, word, limit))
        words += table.headWord(position);
    return words;
}

// The plain table of optimal string alignment, letter case ignored.
int alignmentDistance(const QString &a, const QString &b)
{
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    const qsizetype width = y.size() + 1;
    std::vector<int> d(size_t((x.size() + 1) * width));
    const auto at = [&](qsizetype i, qsizetype j) -> int & { return d[size_t(i * width + j)]; };
    for (qsizetype i = 0; i <= x.size(); ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j <= y.size(); ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        for (qsizetype j = 1; j <= y.size(); ++j) {
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (x[i - 1] != y[j - 1])});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(x.size(), y.size());
}

QString randomWord(QRandomGenerator &random, const QString &letters, int shortest, int longest)
{
    QString word;
    for (int length = random.bounded(shortest, longest + 1); word.size() < length;)
        word += letters[random.bounded(int(letters.size()))];
    return word;
}

// word after up to three random edits, so that it is often in reach of it.
QString slipped(QRandomGenerator &random, QString word, const QString &letters)
{
    for (int edits = random.bounded(4); edits > 0 && word.size() > 1; --edits) {
        const int at = random.bounded(int(word.size()) - 1);
        const QChar letter = letters[random.bounded(int(letters.size()))];
        switch (random.bounded(4)) {
        case 0:
            word.insert(at, letter);
            break;
        case 1:
            word.remove(at, 1);
            break;
        case 2:
            word[at] = letter;
            break;
        default:
            std::swap(word[at], word[at + 1]);
        }
    }
    return word;
}

} // namespace

void TestSpelling::offersHeadWordsWithinTwoEdits_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("offered");

    const QByteArray a63(63, 'a');
    const QByteArray a70(70, 'a');
    // Each edit once and twice, and what is one too many.
    QTest::newRow("a letter left out") << QByteArray("rumah\tx") << "rumh" << true;
    QTest::newRow("a letter added") << QByteArray("rumah\tx") << "rumaht" << true;
    QTest::newRow("a letter replaced") << QByteArray("rumah\tx") << "rumeh" << true;
    QTest::newRow("two neighbours swapped") << QByteArray("rumah\tx") << "rumha" << true;
    QTest::newRow("two letters left out") << QByteArray("rumah\tx") << "rmh" << true;
    QTest::newRow("two letters added") << QByteArray("rumah\tx") << "ruumahx" << true;
    QTest::newRow("two letters replaced") << QByteArray("rumah\tx") << "lumeh" << true;
    QTest::newRow("two swaps") << QByteArray("rumah\tx") << "urmha" << true;
    QTest::newRow("a swap and a replacement") << QByteArray("rumah\tx") << "urmeh" << true;
    QTest::newRow("three replacements are too many") << QByteArray("rumah\tx") << "lumeb" << false;
    QTest::newRow("three letters left out are too many") << QByteArray("rumah\tx") << "rm" << false;
    QTest::newRow("three letters added are too many") << QByteArray("rumah\tx") << "rumahkan" << false;
    // "ca" to "abc" is two edits only if the swapped pair may be edited again.
    QTest::newRow("a swapped pair is not edited again") << QByteArray("abc\tx") << "ca" << false;
    // Letter case and the table's bytes.
    QTest::newRow("case is ignored") << QByteArray("Rumah\tx") << "RUMH" << true;
    QTest::newRow("accented letters fold") << QByteArray("\xc9lan\tx") << QString::fromUtf8("éLAM") << true;
    QTest::newRow("letters of the 0x80 range fold") << QByteArray("\x8cuvre\tx") << QString::fromUtf8("œuvr") << true;
    QTest::newRow("a line without a TAB is all head word") << QByteArray("rumah") << "rumh" << true;
    QTest::newRow("a meaning is not searched") << QByteArray("xx\trumah") << "rumh" << false;
    QTest::newRow("an empty head word is never offered") << QByteArray("\tmeaning") << "a" << false;
    // The word itself and words that are none.
    QTest::newRow("the word itself is not offered") << QByteArray("rumah\tx") << "rumah" << false;
    QTest::newRow("the word in another case is not offered") << QByteArray("Rumah\tx") << "rUMAH" << false;
    QTest::newRow("an empty word finds nothing") << QByteArray("ab\tx") << "" << false;
    QTest::newRow("characters outside Windows-1252 match nothing")
        << QByteArray("ab\tx") << QString::fromUtf8("日本") << false;
    QTest::newRow("one character outside Windows-1252 spoils the word")
        << QByteArray("rumah\tx") << QString::fromUtf8("rumāh") << false;
    // Words past the 64 bytes a pattern holds in one go, and at its edge.
    QTest::newRow("64 bytes, the last replaced") << QByteArray(a63 + "c\tx") << QString(a63 + "b") << true;
    QTest::newRow("64 bytes, two added at the end") << QByteArray(a63 + "bcd\tx") << QString(a63 + "b") << true;
    QTest::newRow("64 bytes, three added at the end") << QByteArray(a63 + "bcde\tx") << QString(a63 + "b") << false;
    QTest::newRow("a long word, a swap at the end") << QByteArray(a70 + "bc\tx") << QString(a70 + "cb") << true;
    QTest::newRow("a long word, two left out") << QByteArray("b" + a70 + "cd\tx") << QString(a70 + "c") << true;
    QTest::newRow("a long word, three replaced")
        << QByteArray("b" + a70 + "cd\tx") << QString("x" + a70 + "xx") << false;
}

void TestSpelling::offersHeadWordsWithinTwoEdits()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, word);
    QFETCH(bool, offered);

    const QList<qsizetype> expected = offered ? QList<qsizetype> {0} : QList<qsizetype> {};
    QCOMPARE(SpellingSuggestions(tableOf({line}), word, 10), expected);
}

void TestSpelling::ranksTheLikelierSlipFirst_data()
{
    QTest::addColumn<QStringList>("headWords");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");

    // Costs first, whatever the first letter or the table order.
    QTest::newRow("a swap before a far key") << QStringList {"hue", "the"} << "hte" << QStringList {"the", "hue"};
    QTest::newRow("a doubled letter before a vowel before a stray key")
        << QStringList {"hal", "hale", "hallo"} << "halo" << QStringList {"hallo", "hale", "hal"};
    QTest::newRow("a vowel for a vowel before another letter")
        << QStringList {"kapa", "kita"} << "kata" << QStringList {"kita", "kapa"};
    QTest::newRow("a neighbouring key before a far one")
        << QStringList {"rumuh", "rumah"} << "rumsh" << QStringList {"rumah", "rumuh"};
    QTest::newRow("an accent left off before a neighbouring key")
        << QStringList {"cave", QString::fromUtf8("café")} << "cafe" << QStringList {QString::fromUtf8("café"), "cave"};
    QTest::newRow("one slip before two") << QStringList {"bxnk", "bank"} << "bamk" << QStringList {"bank", "bxnk"};
    // Then the ties.
    QTest::newRow("the same first letter breaks a tie")
        << QStringList {"mat", "bax"} << "bat" << QStringList {"bax", "mat"};
    QTest::newRow("the nearer length breaks a tie")
        << QStringList {"pasa", "pasxr"} << "pasar" << QStringList {"pasxr", "pasa"};
    QTest::newRow("table order settles the rest") << QStringList {"baz", "bax"} << "bat" << QStringList {"baz", "bax"};
}

void TestSpelling::ranksTheLikelierSlipFirst()
{
    QFETCH(QStringList, headWords);
    QFETCH(QString, word);
    QFETCH(QStringList, expected);

    QCOMPARE(suggestedHeadWords(tableOfHeadWords(headWords), word), expected);
}

void TestSpelling::offersEachHeadWordOnce()
{
    const LineTable table = tableOfHeadWords({"bang", "Bank", "bank", "kata", "BANK"});

    QCOMPARE(SpellingSuggestions(table, u"bamk", 10), (QList<qsizetype> {1, 0}));
}

void TestSpelling::keepsToTheLimit_data()
{
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none asked for") << qsizetype(0) << QStringList {};
    QTest::newRow("a negative limit") << qsizetype(-1) << QStringList {};
    QTest::newRow("the best one") << qsizetype(1) << QStringList {"baru"};
    QTest::newRow("the best two") << qsizetype(2) << QStringList {"baru", "biru"};
    QTest::newRow("more asked for than there are") << qsizetype(9) << QStringList {"baru", "biru", "bar"};
}

void TestSpelling::keepsToTheLimit()
{
    QFETCH(qsizetype, limit);
    QFETCH(QStringList, expected);

    const LineTable table = tableOfHeadWords({"bar", "biru", "baru", "Baru", "jauh"});
    QCOMPARE(suggestedHeadWords(table, "barru", limit), expected);
}

// Random head words over few letters, so that many are in reach, some of
// them past 64 bytes, against the plain table: the same head words offered.
void TestSpelling::agreesWithACountCellByCell()
{
    QRandomGenerator random(20240611);
    const QString letters = "abcAB";
    for (const auto &[shortest, longest, count] : {std::tuple {1, 9, 3000}, std::tuple {60, 70, 300}}) {
        QStringList headWords;
        for (int i = 0; i < count; ++i)
            headWords += randomWord(random, letters, shortest, longest);
        const LineTable table = tableOfHeadWords(headWords);
        for (int i = 0; i < 40; ++i) {
            const QString word = slipped(random, headWords[random.bounded(count)], letters);
            QStringList expected;
            QStringList seen;
            for (const QString &head : std::as_const(headWords)) {
                const int distance = alignmentDistance(word, head);
                if (distance >= 1 && distance <= 2 && !seen.contains(head.toCaseFolded())) {
                    seen += head.toCaseFolded();
                    expected += head;
                }
            }
            QStringList found = suggestedHeadWords(table, word, headWords.size());
            std::ranges::sort(expected);
            std::ranges::sort(found);
            QCOMPARE(found, expected);
        }
    }
}

void TestSpelling::givesUpWhenStopped()
{
    const LineTable table = tableOfHeadWords(QStringList(20000, "rumah"));
    std::atomic<bool> stop = true;
    QCOMPARE(SpellingSuggestions(table, u"rumh", 10, &stop), QList<qsizetype> {});
    stop = false;
    QCOMPARE(SpellingSuggestions(table, u"rumh", 10, &stop), QList<qsizetype> {0});
}

void TestSpelling::intendedWordIsAmongTheFirstThree_data()
{
    QTest::addColumn<QString>("starter");
    QTest::addColumn<QString>("misspellings");

    QTest::newRow("Indonesian") << "id-en.kvx"
                                << "misspellings-id.txt";
    QTest::newRow("English") << "en-id.kvx"
                             << "misspellings-en.txt";
}

// Slips people really make, each with the word meant: only those whose word
// meant is a head word count, and only those that are none themselves, as
// the program offers suggestions for those alone.
void TestSpelling::intendedWordIsAmongTheFirstThree()
{
    QFETCH(QString, starter);
    QFETCH(QString, misspellings);

    const LineTable table = LineTable::fromFileBytes(readBytes(QDir(STARTER_FOLDER).filePath(starter)));
    if (table.size() < 10000)
        QSKIP("The starter dictionary is too small to judge the ranking by");
    const QStringList rows =
        QString::fromUtf8(readBytes(QDir(MISSPELLINGS_FOLDER).filePath(misspellings))).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(rows.size() >= 120);

    int counted = 0;
    int found = 0;
    QStringList misses;
    for (const QString &row : rows) {
        const QStringList fields = row.split(u'\t');
        QCOMPARE(fields.size(), 2);
        const QString &typed = fields[0];
        const QString &intended = fields[1];
        if (table.findExact(intended) < 0 || table.findExact(typed) >= 0)
            continue;
        ++counted;
        const QStringList offered = suggestedHeadWords(table, typed, 3);
        if (offered.contains(intended, Qt::CaseInsensitive))
            ++found;
        else
            misses += QStringLiteral("%1 → %2 (%3)").arg(typed, intended, offered.join(u", "));
    }
    const double share = counted ? double(found) / counted : 0;
    qInfo("%s: %d of %d misspellings (%.1f%%) have their word among the first three", qPrintable(starter), found,
          counted, 100 * share);
    qInfo("Missed: %s", qPrintable(misses.join(u"; ")));
    QVERIFY(counted >= 100);
    QVERIFY(share >= 0.8);
}

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
