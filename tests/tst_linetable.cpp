#include "store/linetable.h"
#include "store/windows1252.h"

#include <QRandomGenerator>
#include <QTest>

// The table's indexed finds and its insertion point must agree with a plain
// scan from the top, after a read and after any change.
class TestLineTable : public QObject
{
    Q_OBJECT

private slots:
    void findsLikeAScanFromTheTop_data();
    void findsLikeAScanFromTheTop();
    void agreesWithAScanOnRandomWords();
    void sortedLookingTablesAgreeWithAScan_data();
    void sortedLookingTablesAgreeWithAScan();
    void linesAreFoundByTheirHeadWords_data();
    void linesAreFoundByTheirHeadWords();
    void splicedTableIsTheOneAReadGives_data();
    void splicedTableIsTheOneAReadGives();
    void insertionPointIsTheLeadingRunBeforeTheWord_data();
    void insertionPointIsTheLeadingRunBeforeTheWord();
    void sharedBytesAreCutWithoutChangingThem_data();
    void sharedBytesAreCutWithoutChangingThem();
    void copiesShareWhatTheyLearnUntilOneIsSpliced();
};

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

static qsizetype scanExact(const QStringList &items, QStringView text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

static QByteArray bytesOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        if (!AppendWindows1252(line, bytes))
            qFatal("a test line is not Windows-1252");
        bytes += "\r\n";
    }
    return bytes;
}

// Lines of one item each: the items are the head words.
static LineTable itemsOf(const QStringList &items)
{
    QStringList lines;
    for (const QString &item : items)
        lines += item + "\tmeaning";
    return LineTable::fromFileBytes(bytesOf(lines));
}

static qsizetype scanInsertionPoint(const QStringList &items, QStringView word)
{
    qsizetype i = 0;
    while (i < items.size() && items[i].compare(word, Qt::CaseSensitive) < 0)
        ++i;
    return i;
}

void TestLineTable::findsLikeAScanFromTheTop_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefixAt");
    QTest::addColumn<int>("exactAt");

    const QStringList unordered = {"zebra", "Cat", "car", "ca", "cat", ""};
    QTest::newRow("first match from the top, not the smallest") << unordered << "ca" << 1 << 3;
    QTest::newRow("case is ignored") << unordered << "CAT" << 1 << 1;
    QTest::newRow("one character looks past longer keys") << QStringList {"bb", "ab", "a"} << "A" << 1 << 2;
    QTest::newRow("miss") << unordered << "dog" << -1 << -1;
    QTest::newRow("empty text finds no prefix but an empty item") << unordered << "" << -1 << 5;
    QTest::newRow("trailing space must be there") << QStringList {"cat", "cat s"} << "cat " << 1 << -1;
    QTest::newRow("accented capitals fold")
        << QStringList {"abc", QString::fromUtf8("\xC3\x89t\xC3\xA9")} << QString::fromUtf8("\xC3\xA9T") << 1 << -1;
    QTest::newRow("Windows-1252 capitals above Latin-1 fold")
        << QStringList {QString::fromUtf8("\xC5\xA0kola")} << QString::fromUtf8("\xC5\xA1K") << 0 << -1;
    QTest::newRow("empty list") << QStringList() << "a" << -1 << -1;
}

void TestLineTable::findsLikeAScanFromTheTop()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(int, prefixAt);
    QFETCH(int, exactAt);
    const LineTable words = itemsOf(items);

    QCOMPARE(words.findPrefix(text), prefixAt);
    QCOMPARE(words.findExact(text), exactAt);
    QCOMPARE(scanPrefix(items, text), prefixAt);
}

void TestLineTable::agreesWithAScanOnRandomWords()
{
    QRandomGenerator random(7);
    const QString letters = QString::fromUtf8("abcABC\xC3\xA9\xC3\x89 ");
    auto randomWord = [&] {
        QString word;
        for (int n = random.bounded(0, 5); n > 0; --n)
            word += letters[random.bounded(int(letters.size()))];
        return word;
    };
    QStringList list;
    for (int i = 0; i < 3000; ++i)
        list += randomWord();
    const LineTable words = itemsOf(list);

    for (int i = 0; i < 2000; ++i) {
        const QString text = randomWord();
        QCOMPARE(words.findPrefix(text), scanPrefix(list, text));
        QCOMPARE(words.findExact(text), scanExact(list, text));
    }
}

// A table read in order and case-folded is searched by halving, so a wrong
// verdict of the read on either shows as a find or an insertion point that a
// scan from the top does not give. Words around sixteen bytes long, and
// differences on either side of the sixteenth byte, are the awkward ones.
void TestLineTable::sortedLookingTablesAgreeWithAScan_data()
{
    QTest::addColumn<QStringList>("items");

    const QString sixteen = "abcdefghijklmnop";
    QTest::newRow("in order, differing only after sixteen bytes")
        << QStringList {sixteen + "a", sixteen + "b", sixteen + "c"};
    QTest::newRow("out of order only after sixteen bytes") << QStringList {"a", sixteen + "z", sixteen + "a", "b"};
    QTest::newRow("out of order at the sixteenth byte")
        << QStringList {"a", "abcdefghijklmnoz", "abcdefghijklmnoa", "b"};
    QTest::newRow("a long word after a short one it begins with") << QStringList {"abc", "abc" + sixteen, "abd"};
    QTest::newRow("a word that begins the one before it") << QStringList {"a", "abcd", "abc", "b"};
    QTest::newRow("a fifteen-byte word that begins the one before it")
        << QStringList {"a", sixteen, sixteen.first(15), "b"};
    QTest::newRow("equal words") << QStringList {"a", "abc", "abc", "b"};
    QTest::newRow("a capital among small letters") << QStringList {"a", "abC", "abd", "b"};
    QTest::newRow("a capital after sixteen bytes") << QStringList {"a", sixteen + "Q", sixteen + "r", "b"};
    QTest::newRow("a capital accented letter") << QStringList {"a",
                                                               QString::fromUtf8("\xC3\x89"
                                                                                 "cole"),
                                                               "z"};
    QTest::newRow("the euro sign sorts after small accented letters")
        << QStringList {"a", QString::fromUtf8("\xC3\xA0"), QString::fromUtf8("\xE2\x82\xAC")};
    QTest::newRow("the euro sign before a small accented letter is out of order")
        << QStringList {"a", QString::fromUtf8("\xE2\x82\xAC"), QString::fromUtf8("\xC3\xA0")};
    QTest::newRow("the euro sign before small accented letters, lines after")
        << QStringList {"a",
                        QString::fromUtf8("\xE2\x82\xAC"),
                        QString::fromUtf8("\xC3\xA0"),
                        QString::fromUtf8("\xC3\xA0"
                                          "a"),
                        QString::fromUtf8("\xC3\xA0"
                                          "b"),
                        QString::fromUtf8("\xC3\xA0"
                                          "c")};
    QTest::newRow("an empty head word first") << QStringList {"", "a", "b"};
    QTest::newRow("an empty head word after others") << QStringList {"a", "", "b"};

    // Sorted random words of 0 to 24 letters, with a capital, an accent and
    // the euro sign among them, then the same with two lines swapped.
    QRandomGenerator random(11);
    const QString letters = QString::fromUtf8("aabbcA\xC3\xA9\xE2\x82\xAC");
    for (const bool swapped : {false, true}) {
        QStringList words;
        for (int i = 0; i < 400; ++i) {
            QString word;
            for (int n = random.bounded(0, 25); n > 0; --n)
                word += letters[random.bounded(int(letters.size()))];
            words += word;
        }
        std::sort(words.begin(), words.end());
        if (swapped)
            words.swapItemsAt(150, 250);
        QTest::addRow("%d sorted random words%s", int(words.size()), swapped ? ", two swapped" : "") << words;
    }
}

void TestLineTable::sortedLookingTablesAgreeWithAScan()
{
    QFETCH(QStringList, items);
    const LineTable words = itemsOf(items);

    QStringList probes = items;
    for (const QString &item : items)
        probes << item.toUpper() << item.left(2) << item + "b";
    for (const QString &probe : std::as_const(probes)) {
        QCOMPARE(words.findExact(probe), scanExact(items, probe));
        QCOMPARE(words.findPrefix(probe), scanPrefix(items, probe));
        QCOMPARE(words.insertionPoint(probe), scanInsertionPoint(items, probe));
    }
}

void TestLineTable::linesAreFoundByTheirHeadWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefixAt");
    QTest::addColumn<int>("exactAt");

    QTest::newRow("a one-letter head word is found whole") << "b" << 2 << 2;
    QTest::newRow("a head word cut right after its first letter is found") << "A" << 1 << 1;
    QTest::newRow("a meaning is never matched") << "x" << -1 << -1;
    QTest::newRow("a head word is matched up to its TAB only") << "bb" << 3 << -1;
    QTest::newRow("a line without a TAB is all head word") << "ccc" << 4 << -1;
    QTest::newRow("an empty head word equals empty text") << "" << -1 << 0;
}

void TestLineTable::linesAreFoundByTheirHeadWords()
{
    QFETCH(QString, text);
    QFETCH(int, prefixAt);
    QFETCH(int, exactAt);
    const QStringList lines = {"\txa", "a\tx", "b\tbb", "bbc\txx", "cccd"};
    const LineTable words = LineTable::fromFileBytes(bytesOf(lines));

    QCOMPARE(words.headWord(2), QString("b"));
    QCOMPARE(words.findPrefix(text), prefixAt);
    QCOMPARE(words.findExact(text), exactAt);
}

void TestLineTable::splicedTableIsTheOneAReadGives_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("startInOrder");
    // Steps before the first insert out of order; -1 for none.
    QTest::addColumn<int>("orderKeptFor");

    const QString mixed = QString::fromUtf8("abAB\xC3\xA9\xC3\x89");
    const QString small = QString::fromUtf8("ab\xC3\xA9");
    QTest::newRow("capitals and small letters in any order") << mixed << false << 0;
    QTest::newRow("small letters kept in order, found without the index") << small << true << -1;
    QTest::newRow("small letters in order until a line goes out of order") << small << true << 200;
    QTest::newRow("small letters in order until a capital comes") << mixed << true << -1;
}

// Random removals and insertions, each checked against the table a read of
// the same bytes gives and against a plain scan: lines, finds, and the order
// the insertion point keeps.
void TestLineTable::splicedTableIsTheOneAReadGives()
{
    QFETCH(QString, letters);
    QFETCH(bool, startInOrder);
    QFETCH(int, orderKeptFor);
    QRandomGenerator random(11);
    auto randomWord = [&] {
        QString word;
        for (int n = random.bounded(1, 4); n > 0; --n)
            word += letters[random.bounded(int(letters.size()))];
        return word;
    };
    QStringList items;
    for (int i = 0; i < 50; ++i)
        items += randomWord().toLower();
    if (startInOrder)
        std::sort(items.begin(), items.end());
    LineTable table = itemsOf(items);

    for (int step = 0; step < 400; ++step) {
        const qsizetype removeAt = random.bounded(3) == 0 ? -1 : random.bounded(int(table.size()) + 1) - 1;
        const QString word = randomWord();
        const bool inOrder = (orderKeptFor < 0 || step < orderKeptFor) || random.bounded(2) == 0;
        QByteArray line;
        QVERIFY(AppendWindows1252(word + "\tm", line));
        if (removeAt >= 0 && removeAt < table.size())
            table.splice(removeAt, -1, {});
        const qsizetype insertAt = inOrder ? table.insertionPoint(word) : random.bounded(int(table.size()) + 1);
        table.splice(-1, insertAt, line);

        const LineTable read = LineTable::fromFileBytes(table.bytes().toByteArray());
        const QStringList lines = table.toStringList();
        QCOMPARE(lines, read.toStringList());
        QStringList heads;
        for (const QString &each : lines)
            heads += each.section('\t', 0, 0);
        const QString probe = randomWord();
        QCOMPARE(table.findPrefix(probe), scanPrefix(heads, probe));
        QCOMPARE(table.findExact(probe), scanExact(heads, probe));
        QCOMPARE(read.findPrefix(probe), scanPrefix(heads, probe));
        QCOMPARE(table.insertionPoint(probe), scanInsertionPoint(heads, probe));
        QCOMPARE(read.insertionPoint(probe), scanInsertionPoint(heads, probe));
    }
}

void TestLineTable::insertionPointIsTheLeadingRunBeforeTheWord_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("word");

    const QStringList ordered = {"a", "b", "b", "c", "ca", "d"};
    QTest::newRow("in order: before the first equal") << ordered << "b";
    QTest::newRow("in order: a proper prefix goes first") << ordered << "c";
    QTest::newRow("in order: after every line") << ordered << "z";
    QTest::newRow("in order: before every line") << ordered << "0";
    QTest::newRow("out of order: the run ends at the first line not before") << QStringList {"a", "m", "b", "c"} << "c";
    QTest::newRow("out of order: a later smaller line does not count") << QStringList {"z", "a", "b"} << "c";
    QTest::newRow("capitals sort before small letters") << QStringList {"A", "B", "a"} << "C";
    QTest::newRow("an accented letter sorts after plain ones")
        << QStringList {"e", QString::fromUtf8("\xC3\xA9")} << "f";
    QTest::newRow("a Windows-1252 character above U+00FF sorts by its code")
        << QStringList {"a", QString::fromUtf8("\xC3\xBF"), QString::fromUtf8("\xE2\x82\xAC")}
        << QString::fromUtf8("\xC5\xA0");
}

void TestLineTable::insertionPointIsTheLeadingRunBeforeTheWord()
{
    QFETCH(QStringList, items);
    QFETCH(QString, word);

    QCOMPARE(itemsOf(items).insertionPoint(word), scanInsertionPoint(items, word));
}

void TestLineTable::sharedBytesAreCutWithoutChangingThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lines as the program writes them") << QByteArray("a\t1\r\nb\t2\r\n");
    QTest::newRow("an empty line in between") << QByteArray("a\t1\r\n\r\nb\t2\r\n");
    QTest::newRow("an empty line first") << QByteArray("\r\na\t1\r\nb\t2\r\n");
    QTest::newRow("an empty line last") << QByteArray("a\t1\r\nb\t2\r\n\r\n");
    QTest::newRow("a lone LF before a CR LF") << QByteArray("a\t1\n\r\nb\t2\r\n");
    QTest::newRow("no CR LF after the last line") << QByteArray("a\t1\r\n\r\nb\t2");
}

// A rewrite's bytes are still held by what they were made from: the cut
// must leave that copy as it was, and give what a cut of its own bytes does.
void TestLineTable::sharedBytesAreCutWithoutChangingThem()
{
    QFETCH(QByteArray, bytes);
    const QByteArray before(bytes.constData(), bytes.size());
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second holder is the case tested
    const QByteArray held = bytes;

    const LineTable table = LineTable::fromFileBytes(held);

    QCOMPARE(bytes, before);
    QCOMPARE(table.bytes(), LineTable::fromFileBytes(QByteArray(before.constData(), before.size())).bytes());
}

QTEST_GUILESS_MAIN(TestLineTable)
#include "tst_linetable.moc"

// A copy learns the order of the head words for both; a splice then leaves
// each table with what holds for its own lines.
void TestLineTable::copiesShareWhatTheyLearnUntilOneIsSpliced()
{
    const QStringList items = {"a", "b", "c", "d"};
    LineTable spliced = itemsOf(items);
    const LineTable copy = spliced;
    QCOMPARE(copy.findExact(u"c"), 2);

    spliced.splice(-1, 0, "zz\tm");
    QCOMPARE(copy.findExact(u"c"), 2);
    QCOMPARE(copy.insertionPoint(u"bb"), 2);
    QCOMPARE(spliced.findExact(u"c"), 3);
    QCOMPARE(spliced.findPrefix(u"z"), 0);
    QCOMPARE(spliced.insertionPoint(u"bb"), 0);
}
