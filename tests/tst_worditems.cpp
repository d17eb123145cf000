/*
 * Tests WordItems, whose indexed lookups must give the same index as a linear case-insensitive
 * scan from the top of the list. scanPrefix and scanExact are that scan, and itemsOf builds a
 * WordItems from a list through assign. The tests compare both on fixed cases, on three thousand
 * random words, after append and clear, and on tab-separated lines where only the text before the
 * first TAB counts.
 */
#include "worditems.h"

#include <QRandomGenerator>
#include <QTest>

// The indexed finds must agree with a plain scan from the top.
class TestWordItems : public QObject
{
    Q_OBJECT

private slots:
    void findsLikeAScanFromTheTop_data();
    void findsLikeAScanFromTheTop();
    void agreesWithAScanOnRandomWords();
    void appendAfterAFindIsSeen();
    void assignedLinesAreFoundByTheirHeadWords_data();
    void assignedLinesAreFoundByTheirHeadWords();
};

// Reference for findPrefix: the lowest index whose item starts with prefix ignoring case, or -1;
// an empty prefix matches nothing rather than the first item.
static qsizetype scanPrefix(const QStringList &items, QStringView prefix)
{
    if (prefix.isEmpty())
        return -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Reference for findExact: unlike scanPrefix, empty text is allowed and finds the first empty
// item.
static qsizetype scanExact(const QStringList &items, QStringView text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

static WordItems itemsOf(const QStringList &list)
{
    WordItems items;
    items.assign(list);
    return items;
}

void TestWordItems::findsLikeAScanFromTheTop_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefixAt");
    QTest::addColumn<int>("exactAt");

    const QStringList unordered = {"zebra", "Cat", "car", "ca", "cat", ""};
    // With items Cat, car, ca, cat, the text ca is first a prefix of Cat at 1 and first equal to
    // ca at 3, though ca would sort before Cat.
    QTest::newRow("first match from the top, not the smallest") << unordered << "ca" << 1 << 3;
    QTest::newRow("case is ignored") << unordered << "CAT" << 1 << 1;
    // Keys bb, ab, a with text A: the first prefix hit is ab at 1 and the exact hit is a at 2, so
    // a one-character search must not stop at a longer key.
    QTest::newRow("one character looks past longer keys") << QStringList{"bb", "ab", "a"} << "A" << 1 << 2;
    QTest::newRow("miss") << unordered << "dog" << -1 << -1;
    QTest::newRow("empty text finds no prefix but an empty item") << unordered << "" << -1 << 5;
    // The trailing space is part of the prefix: only cat s starts with it, and neither item equals
    // it.
    QTest::newRow("trailing space must be there") << QStringList{"cat", "cat s"} << "cat " << 1 << -1;
    QTest::newRow("accented capitals fold")
        << QStringList{"abc", QString::fromUtf8("\xC3\x89t\xC3\xA9")} << QString::fromUtf8("\xC3\xA9T") << 1 << -1;
    QTest::newRow("Windows-1252 capitals above Latin-1 fold")
        << QStringList{QString::fromUtf8("\xC5\xA0kola")} << QString::fromUtf8("\xC5\xA1K") << 0 << -1;
    QTest::newRow("empty list") << QStringList() << "a" << -1 << -1;
}

void TestWordItems::findsLikeAScanFromTheTop()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(int, prefixAt);
    QFETCH(int, exactAt);
    const WordItems words = itemsOf(items);

    QCOMPARE(words.findPrefix(text), prefixAt);
    QCOMPARE(words.findExact(text), exactAt);
    // Also checks the reference scan against the expected index, so a wrong data row cannot pass
    // for both.
    QCOMPARE(scanPrefix(items, text), prefixAt);
}

void TestWordItems::agreesWithAScanOnRandomWords()
{
    // A fixed seed gives the same random words on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    // Few letters, in both cases, with accented forms and a space, make prefix and exact hits
    // frequent.
    const QString letters = QString::fromUtf8("abcABC\xC3\xA9\xC3\x89 ");
    auto randomWord = [&] {
        QString word;
        // Lengths run from zero to four characters, so empty items and empty searches are
        // included.
        for (int n = random.bounded(0, 5); n > 0; --n)
            word += letters[random.bounded(int(letters.size()))];
        return word;
    };
    QStringList list;
    for (int i = 0; i < 3000; ++i)
        list += randomWord();
    const WordItems words = itemsOf(list);

    for (int i = 0; i < 2000; ++i) {
        const QString text = randomWord();
        QCOMPARE(words.findPrefix(text), scanPrefix(list, text));
        QCOMPARE(words.findExact(text), scanExact(list, text));
    }
}

void TestWordItems::appendAfterAFindIsSeen()
{
    // The failed find before append checks that an earlier lookup does not hide items added later.
    WordItems words = itemsOf({"a"});
    QCOMPARE(words.findPrefix(u"b"), -1);
    words.append(u"b");
    QCOMPARE(words.findPrefix(u"b"), 1);
    words.clear();
    QCOMPARE(words.findPrefix(u"b"), -1);
    QCOMPARE(words.count(), 0);
}

void TestWordItems::assignedLinesAreFoundByTheirHeadWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefixAt");
    QTest::addColumn<int>("exactAt");

    QTest::newRow("a one-letter head word is found whole") << "b" << 2 << 2;
    QTest::newRow("a head word cut right after its first letter is found") << "A" << 1 << 1;
    QTest::newRow("a meaning is never matched") << "x" << -1 << -1;
    // bb is a prefix of bbc at 3; the head word b at 2 is too short, and the meaning bb after its
    // TAB is never matched.
    QTest::newRow("a head word is matched up to its TAB only") << "bb" << 3 << -1;
    QTest::newRow("a line without a TAB is all head word") << "ccc" << 4 << -1;
    // Empty text finds no prefix, as in scanPrefix, but equals the empty head word of the first
    // line.
    QTest::newRow("an empty head word equals empty text") << "" << -1 << 0;
}

void TestWordItems::assignedLinesAreFoundByTheirHeadWords()
{
    QFETCH(QString, text);
    QFETCH(int, prefixAt);
    QFETCH(int, exactAt);
    // Only the text before the first TAB is a head word: index 0 has an empty one, 2 has b, 3 has
    // bbc, and 4, with no TAB, is cccd whole.
    const QStringList lines = {"\txa", "a\tx", "b\tbb", "bbc\txx", "cccd"};
    WordItems words;
    words.assign(lines);

    // at gives just the head word, not the whole line.
    QCOMPARE(words.at(2), QStringView(u"b"));
    QCOMPARE(words.findPrefix(text), prefixAt);
    QCOMPARE(words.findExact(text), exactAt);
}

QTEST_GUILESS_MAIN(TestWordItems)
#include "tst_worditems.moc"
