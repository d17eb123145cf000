#include "store/meaningsearch.h"
#include "store/windows1252.h"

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
    void wholeWordsAreToldFromPartsOfWords_data();
    void wholeWordsAreToldFromPartsOfWords();
    void piecesTogetherFindWhatOneGoFinds_data();
    void piecesTogetherFindWhatOneGoFinds();
    void agreesWithAPlainScanOnRandomTables();
};

// The whole matches and the others, each group in the order found.
using Groups = std::pair<QList<int>, QList<int>>;

// Every match, gathered maxFound at a time from pieces of about maxBytes.
static Groups findAll(const QByteArray &bytes, const QString &query, qsizetype maxFound, qsizetype maxBytes)
{
    const LineTable table = LineTable::fromFileBytes(bytes);
    const FoldedMeanings meanings(table);
    MeaningSearch search(meanings, query);
    MeaningMatches found;
    for (int calls = 0; !search.finished(); ++calls) {
        if (calls > bytes.size() + 1)
            return {{-1}, {-1}}; // it never got to the end
        search.findMore(found, maxFound, maxBytes);
    }
    return {QList<int>(found.whole.begin(), found.whole.end()), QList<int>(found.partial.begin(), found.partial.end())};
}

static Groups findAll(const QByteArray &bytes, const QString &query)
{
    constexpr qsizetype Unlimited = std::numeric_limits<qsizetype>::max();
    return findAll(bytes, query, Unlimited, Unlimited);
}

// Every match, whole or not, in file order.
static QList<int> inFileOrder(const Groups &groups)
{
    QList<int> all = groups.first + groups.second;
    std::sort(all.begin(), all.end());
    return all;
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
    QTest::newRow("a word finds every meaning that holds it, in file order") << animals << "kucing" << QList {0, 2, 3};
    QTest::newRow("part of a word is enough") << animals << "cin" << QList {0, 2, 3};
    QTest::newRow("words are found in any order") << animals << "besar kucing" << QList {3};
    QTest::newRow("every word must be in the same meaning") << animals << "kecil anjing" << QList<int>();
    QTest::newRow("white space of any kind parts the words") << animals << "\t kucing \n anak  " << QList {2};
    QTest::newRow("a word twice needs it once") << animals << "anak anak" << QList {2};
    QTest::newRow("a word in no meaning finds nothing") << animals << "gajah" << QList<int>();
    QTest::newRow("a word only in a head word does not match") << animals << "tiger" << QList<int>();
    QTest::newRow("a word split by the TAB does not match") << animals << "tk" << QList<int>();
    QTest::newRow("upper case finds lower case") << animals << "KUCING Besar" << QList {3};
    QTest::newRow("punctuation is matched as it is") << animals << "besar," << QList {3};
    QTest::newRow("an empty query finds nothing") << animals << "" << QList<int>();
    QTest::newRow("a blank query finds nothing") << animals << " \t " << QList<int>();

    const QByteArray accents = "cafe\tkafe\r\n"
                               "caf\xE9\tkaf\xE9, kedai kopi\r\n"
                               "CAF\xC9\tKAF\xC9 BESAR\r\n"
                               "skoda\t\x8Akoda, merek mobil\r\n";
    QTest::newRow("a plain letter finds its accented forms") << accents << "kafe" << QList {0, 1, 2};
    QTest::newRow("an accented capital finds the plain letter")
        << accents << QString::fromUtf8("KAF\xC3\x89") << QList {0, 1, 2};
    QTest::newRow("a letter and a combining accent find the letter")
        << accents << QString::fromUtf8("kafe\xCC\x81 kedai") << QList {1};
    QTest::newRow("Windows-1252 letters above Latin-1 fold too")
        << accents << QString::fromUtf8("\xC5\xA1koda") << QList {3};
    QTest::newRow("a character Windows-1252 cannot hold finds nothing")
        << accents << QString::fromUtf8("kafe \xE2\x84\x96") << QList<int>();

    const QByteArray tabs = "a\tsatu\tdua\r\n"
                            "dua\r\n"
                            "b\t\r\n"
                            "c\tdua ujung";
    QTest::newRow("a second TAB belongs to the meaning") << tabs + "\r\n"
                                                         << "satu dua" << QList {0};
    QTest::newRow("a line without a TAB has no meaning") << tabs + "\r\n"
                                                         << "dua" << QList {0, 3};
    QTest::newRow("the last word of the last line is found") << tabs + "\r\n"
                                                             << "ujung" << QList {3};
    QTest::newRow("an empty table finds nothing") << QByteArray() << "a" << QList<int>();
}

void TestMeaningSearch::findsTheEntriesWhoseMeaningsHoldEveryWord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, query);
    QFETCH(QList<int>, positions);
    QCOMPARE(inFileOrder(findAll(bytes, query)), positions);
}

void TestMeaningSearch::wholeWordsAreToldFromPartsOfWords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("whole");
    QTest::addColumn<QList<int>>("partial");

    const QByteArray eats = "besar\tgreat, big\r\n"
                            "makan\tto eat\r\n"
                            "ancaman\tthreat\r\n"
                            "sarapan\tbreakfast; eat early\r\n"
                            "kematian\tdeath\r\n"
                            "santap\t(eat) a meal\r\n"
                            "bersama\teat together\r\n"
                            "hebat\tgreat food, eat it\r\n";
    QTest::newRow("whole words first, parts of words after, each in file order")
        << eats << "eat" << QList {1, 3, 5, 6, 7} << QList {0, 2, 4};
    QTest::newRow("a boundary on one side is not enough")
        << eats << "at" << QList<int>() << QList {0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("the TAB before the meaning parts words") << eats << "great" << QList {0, 7} << QList<int>();
    QTest::newRow("a whole word and a shorter part of a word is partial") << eats << "to eat" << QList {1} << QList {6};
    QTest::newRow("a longer part of a word and a whole word is partial")
        << eats << "grea it" << QList<int>() << QList {7};
    QTest::newRow("case is folded before the boundaries") << eats << "EAT IT" << QList {7} << QList<int>();

    const QByteArray marks = "a\tkafe, kedai\r\n"
                             "b\tKAF\xC9NYA\r\n"
                             "c\teat-in\r\n"
                             "d\t\xE6"
                             "eat eat\xDF\r\n"
                             "e\teat2\r\n"
                             "f\tsatu\tdua\r\n"
                             "g\tdua ujung";
    QTest::newRow("punctuation parts words") << marks << "kafe kedai" << QList {0} << QList<int>();
    QTest::newRow("accents are folded before the boundaries")
        << marks << QString::fromUtf8("kaf\xC3\xA9") << QList {0} << QList {1};
    QTest::newRow("a hyphen parts words") << marks << "eat in" << QList {2} << QList<int>();
    QTest::newRow("letters without a plain form and digits join the word")
        << marks << "eat" << QList {2} << QList {3, 4};
    QTest::newRow("a query word may hold a digit") << marks << "eat2" << QList {4} << QList<int>();
    QTest::newRow("the query word's own punctuation needs no boundary")
        << marks << "kafe," << QList {0} << QList<int>();
    QTest::newRow("but its letters do") << marks << "afe," << QList<int>() << QList {0};
    QTest::newRow("a second TAB parts words") << marks << "satu dua" << QList {5} << QList<int>();
    QTest::newRow("the last word of a table without a last line end") << marks << "ujung" << QList {6} << QList<int>();
}

void TestMeaningSearch::wholeWordsAreToldFromPartsOfWords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, query);
    QFETCH(QList<int>, whole);
    QFETCH(QList<int>, partial);
    QCOMPARE(findAll(bytes, query), Groups(whole, partial));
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
    Groups expected;
    for (int line = 0; line < 200; ++line) {
        const bool whole = line % 3 == 0;
        const bool partial = !whole && line % 7 == 0;
        bytes += "word" + QByteArray::number(line) + "\tsome meaning "
            + (whole         ? "with the WORD"
                   : partial ? "with the WORDS"
                             : "without")
            + "\r\n";
        if (whole)
            expected.first.append(line);
        if (partial)
            expected.second.append(line);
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

// Whether word is somewhere in meaning with no letter or digit running on
// past either end of it.
static bool standsAloneIn(const QString &meaning, const QString &word)
{
    const auto joined = [](QChar outside, QChar inside) {
        return outside.isLetterOrNumber() && inside.isLetterOrNumber();
    };
    for (qsizetype at = meaning.indexOf(word); at >= 0; at = meaning.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !joined(meaning[at - 1], word.front()))
            && (end == meaning.size() || !joined(meaning[end], word.back())))
            return true;
    }
    return false;
}

static Groups plainScan(const QByteArray &bytes, const QString &query)
{
    QStringList words = plainLetters(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    Groups found;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int line = 0; line + 1 < lines.size(); ++line) {
        const QString text = DecodeWindows1252(lines[line].chopped(1));
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString meaning = plainLetters(tab < 0 ? QString() : text.mid(tab + 1));
        if (!std::all_of(words.begin(), words.end(), [&](const QString &word) { return meaning.contains(word); }))
            continue;
        const bool whole =
            std::all_of(words.begin(), words.end(), [&](const QString &word) { return standsAloneIn(meaning, word); });
        (whole ? found.first : found.second).append(line);
    }
    return found;
}

void TestMeaningSearch::agreesWithAPlainScanOnRandomTables()
{
    QRandomGenerator random(12);
    // Few letters, so that words often nearly match; lines long enough that
    // most matches lie beyond the first few dozen bytes. A digit and a
    // hyphen try what joins a word and what parts it.
    const QByteArray textLetters = "abeABE\xE9\xC9\x8A\x9A \t1-";
    const QString queryLetters = QString::fromUtf8("abeABE\xC3\xA9\xC3\x89\xC5\xA0\xC5\xA1  1-");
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
            const Groups expected = plainScan(bytes, text);
            QCOMPARE(findAll(bytes, text), expected);
            QCOMPARE(findAll(bytes, text, random.bounded(1, 4), random.bounded(1, 200)), expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestMeaningSearch)
#include "tst_meaningsearch.moc"
