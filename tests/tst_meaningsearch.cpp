#include "meaningsearch.h"
#include "windows1252.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

// Finding entries by the words of their meanings, over a table.
class TestMeaningSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsTheEntriesWhoseMeaningsHoldEveryWord_data();
    void findsTheEntriesWhoseMeaningsHoldEveryWord();
    void piecesTogetherFindWhatOneGoFinds_data();
    void piecesTogetherFindWhatOneGoFinds();
    void agreesWithAPlainScanOnRandomTables();
};

// Every match, gathered maxFound at a time from pieces of about maxBytes.
static QList<int> findAll(const QByteArray &bytes, const QString &query, qsizetype maxFound, qsizetype maxBytes)
{
    const LineTable table = LineTable::fromFileBytes(bytes);
    const FoldedMeanings meanings(table);
    MeaningSearch search(meanings, query);
    std::vector<quint32> found;
    for (int calls = 0; !search.finished(); ++calls) {
        if (calls > bytes.size() + 1)
            return {-1}; // it never got to the end
        search.findMore(found, maxFound, maxBytes);
    }
    return QList<int>(found.begin(), found.end());
}

static QList<int> findAll(const QByteArray &bytes, const QString &query)
{
    constexpr qsizetype Unlimited = std::numeric_limits<qsizetype>::max();
    return findAll(bytes, query, Unlimited, Unlimited);
}

void TestMeaningSearch::findsTheEntriesWhoseMeaningsHoldEveryWord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("positions");

    const QByteArray animals = "cat\tkucing kecil\r\n"
                               "dog\tanjing\r\n"
                               "kitten\tanak kucing\r\n"
                               "tiger\tkucing besar, harimau\r\n";
    QTest::newRow("a word finds every meaning that holds it, in file order") << animals << "kucing" << QList{0, 2, 3};
    QTest::newRow("part of a word is enough") << animals << "cin" << QList{0, 2, 3};
    QTest::newRow("words are found in any order") << animals << "besar kucing" << QList{3};
    QTest::newRow("every word must be in the same meaning") << animals << "kecil anjing" << QList<int>();
    QTest::newRow("white space of any kind parts the words") << animals << "\t kucing \n anak  " << QList{2};
    QTest::newRow("a word twice needs it once") << animals << "anak anak" << QList{2};
    QTest::newRow("a word in no meaning finds nothing") << animals << "gajah" << QList<int>();
    QTest::newRow("a word only in a head word does not match") << animals << "tiger" << QList<int>();
    QTest::newRow("a word split by the TAB does not match") << animals << "tk" << QList<int>();
    QTest::newRow("upper case finds lower case") << animals << "KUCING Besar" << QList{3};
    QTest::newRow("punctuation is matched as it is") << animals << "besar," << QList{3};
    QTest::newRow("an empty query finds nothing") << animals << "" << QList<int>();
    QTest::newRow("a blank query finds nothing") << animals << " \t " << QList<int>();

    const QByteArray accents = "cafe\tkafe\r\n"
                               "caf\xE9\tkaf\xE9, kedai kopi\r\n"
                               "CAF\xC9\tKAF\xC9 BESAR\r\n"
                               "skoda\t\x8Akoda, merek mobil\r\n";
    QTest::newRow("a plain letter finds its accented forms") << accents << "kafe" << QList{0, 1, 2};
    QTest::newRow("an accented capital finds the plain letter")
        << accents << QString::fromUtf8("KAF\xC3\x89") << QList{0, 1, 2};
    QTest::newRow("a letter and a combining accent find the letter")
        << accents << QString::fromUtf8("kafe\xCC\x81 kedai") << QList{1};
    QTest::newRow("Windows-1252 letters above Latin-1 fold too")
        << accents << QString::fromUtf8("\xC5\xA1koda") << QList{3};
    QTest::newRow("a character Windows-1252 cannot hold finds nothing")
        << accents << QString::fromUtf8("kafe \xE2\x84\x96") << QList<int>();

    const QByteArray tabs = "a\tsatu\tdua\r\n"
                            "dua\r\n"
                            "b\t\r\n"
                            "c\tdua ujung";
    QTest::newRow("a second TAB belongs to the meaning") << tabs + "\r\n" << "satu dua" << QList{0};
    QTest::newRow("a line without a TAB has no meaning") << tabs + "\r\n" << "dua" << QList{0, 3};
    QTest::newRow("the last word of the last line is found") << tabs + "\r\n" << "ujung" << QList{3};
    QTest::newRow("an empty table finds nothing") << QByteArray() << "a" << QList<int>();
}

void TestMeaningSearch::findsTheEntriesWhoseMeaningsHoldEveryWord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, query);
    QFETCH(QList<int>, positions);
    QCOMPARE(findAll(bytes, query), positions);
}

void TestMeaningSearch::piecesTogetherFindWhatOneGoFinds_data()
{
    QTest::addColumn<qsizetype>("maxFound");
    QTest::addColumn<qsizetype>("maxBytes");

    QTest::newRow("one match at a time") << qsizetype(1) << qsizetype(1000);
    QTest::newRow("one byte at a time") << qsizetype(1000) << qsizetype(1);
    QTest::newRow("pieces shorter than a line") << qsizetype(2) << qsizetype(7);
    QTest::newRow("pieces of several lines") << qsizetype(3) << qsizetype(100);
}

void TestMeaningSearch::piecesTogetherFindWhatOneGoFinds()
{
    QFETCH(qsizetype, maxFound);
    QFETCH(qsizetype, maxBytes);
    QByteArray bytes;
    QList<int> expected;
    for (int line = 0; line < 200; ++line) {
        const bool holds = line % 3 == 0 || line % 7 == 0;
        bytes += "word" + QByteArray::number(line) + "\tsome meaning " + (holds ? "with the WORD" : "without") + "\r\n";
        if (holds)
            expected.append(line);
    }
    QCOMPARE(findAll(bytes, "the word", maxFound, maxBytes), expected);
}

// The letter a character stands for, as a reader sees it: no accents, lower case.
static QString plainLetters(const QString &text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    }
    return plain;
}

static QList<int> plainScan(const QByteArray &bytes, const QString &query)
{
    QStringList words = plainLetters(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QList<int> found;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int line = 0; line + 1 < lines.size(); ++line) {
        const QString text = DecodeWindows1252(lines[line].chopped(1));
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString meaning = plainLetters(tab < 0 ? QString() : text.mid(tab + 1));
        if (std::all_of(words.begin(), words.end(), [&](const QString &word) { return meaning.contains(word); }))
            found.append(line);
    }
    return found;
}

void TestMeaningSearch::agreesWithAPlainScanOnRandomTables()
{
    QRandomGenerator random(12);
    // Few letters, so that words often nearly match; lines long enough that
    // most matches lie beyond the first few dozen bytes.
    const QByteArray textLetters = "abeABE\xE9\xC9\x8A\x9A \t";
    const QString queryLetters = QString::fromUtf8("abeABE\xC3\xA9\xC3\x89\xC5\xA0\xC5\xA1  ");
    for (int table = 0; table < 20; ++table) {
        QByteArray bytes;
        // A table holds no empty line.
        for (int line = random.bounded(0, 60); line > 0; --line) {
            for (int length = random.bounded(1, 150); length > 0; --length)
                bytes += textLetters[random.bounded(int(textLetters.size()))];
            bytes += "\r\n";
        }
        for (int query = 0; query < 50; ++query) {
            QString text;
            for (int length = random.bounded(1, 8); length > 0; --length)
                text += queryLetters[random.bounded(int(queryLetters.size()))];
            const QList<int> expected = plainScan(bytes, text);
            QCOMPARE(findAll(bytes, text), expected);
            QCOMPARE(findAll(bytes, text, random.bounded(1, 4), random.bounded(1, 200)), expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestMeaningSearch)
#include "tst_meaningsearch.moc"
