#include "fixture.h"
#include "store/linetable.h"
#include "store/windows1252.h"

#include <QDir>
#include <QSet>
#include <QTest>

// The starter dictionaries the build makes, as the program and its users
// meet them: well-formed files in the program's order, the hand-written
// entries kept, and the words a learner needs first all there.
class TestStarters : public QObject
{
    Q_OBJECT

private slots:
    void fileIsWellFormedAndOrdered_data();
    void fileIsWellFormedAndOrdered();
    void handWrittenLinesAreKeptWhole_data();
    void handWrittenLinesAreKeptWhole();
    void learnersFirstHundredWordsArePresent_data();
    void learnersFirstHundredWordsArePresent();
};

namespace {

// The hundred most used English words, as a learner meets them first.
const QStringList EnglishFirstHundred = {
    "the",    "be",    "to",    "of",    "and",  "a",    "in",    "that", "have",  "i",       "it",   "for",
    "not",    "on",    "with",  "he",    "as",   "you",  "do",    "at",   "this",  "but",     "his",  "by",
    "from",   "they",  "we",    "say",   "her",  "she",  "or",    "an",   "will",  "my",      "one",  "all",
    "would",  "there", "their", "what",  "so",   "up",   "out",   "if",   "about", "who",     "get",  "which",
    "go",     "me",    "when",  "make",  "can",  "like", "time",  "no",   "just",  "him",     "know", "take",
    "people", "into",  "year",  "your",  "good", "some", "could", "them", "see",   "other",   "than", "then",
    "now",    "look",  "only",  "come",  "its",  "over", "think", "also", "back",  "after",   "use",  "two",
    "how",    "our",   "work",  "first", "well", "way",  "even",  "new",  "want",  "because", "any",  "these",
    "give",   "day",   "most",  "us"};

// A learner's first hundred Indonesian words: the most used small words, then
// people, numbers, time and everyday things and doings.
const QStringList IndonesianFirstHundred = {
    "yang",         "dan",   "di",      "itu",       "dengan", "untuk",   "tidak",  "ini",      "dari",
    "dalam",        "akan",  "pada",    "juga",      "saya",   "ke",      "karena", "bisa",     "ada",
    "mereka",       "lebih", "kata",    "tahun",     "sudah",  "atau",    "saat",   "oleh",     "menjadi",
    "orang",        "kami",  "kita",    "telah",     "satu",   "dia",     "anda",   "seperti",  "hanya",
    "banyak",       "lain",  "baru",    "bahwa",     "harus",  "sebagai", "masih",  "hari",     "ketika",
    "belum",        "kalau", "jika",    "bagaimana", "apa",    "siapa",   "mana",   "kapan",    "mengapa",
    "besar",        "kecil", "baik",    "rumah",     "makan",  "minum",   "air",    "nasi",     "pergi",
    "datang",       "tidur", "melihat", "tahu",      "mau",    "ingin",   "suka",   "bekerja",  "sekolah",
    "buku",         "uang",  "waktu",   "jalan",     "kota",   "anak",    "ibu",    "bapak",    "teman",
    "nama",         "dua",   "tiga",    "empat",     "lima",   "sepuluh", "besok",  "kemarin",  "sekarang",
    "terima kasih", "maaf",  "tolong",  "ya",        "bukan",  "sangat",  "semua",  "beberapa", "punya",
    "malam"};

QString starter(const QString &name)
{
    return QDir(STARTER_FOLDER).filePath(name);
}

QString handWritten(const QString &name)
{
    return QDir(HANDWRITTEN_FOLDER).filePath(name);
}

// The lines of a file whose every line ends in CR LF, without their CR LF.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

QByteArray headWordOf(const QByteArray &line)
{
    return line.left(line.indexOf('\t'));
}

} // namespace

void TestStarters::fileIsWellFormedAndOrdered_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English-Indonesian") << "en-id.kvx";
    QTest::newRow("Indonesian-English") << "id-en.kvx";
}

void TestStarters::fileIsWellFormedAndOrdered()
{
    QFETCH(QString, name);
    const QByteArray bytes = readBytes(starter(name));

    // Every byte belongs to a line that ends in CR LF: no bare CR or LF, no
    // empty line, nothing after the last CR LF.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QVERIFY(!bytes.startsWith("\r\n"));
    QVERIFY(!bytes.contains("\r\n\r\n"));

    const QList<QByteArray> lines = linesOf(bytes);
    QVERIFY2(lines.size() >= MINIMUM_ENTRIES, qPrintable(QString::number(lines.size())));
    QSet<QString> folded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(DecodeWindows1252(line));
        const QByteArray word = headWordOf(line);
        QVERIFY2(!word.isEmpty() && line.size() > word.size() + 1, qPrintable(where + ": no word TAB meaning"));

        // Windows-1252 text: the bytes are the encoding of what they decode
        // to, with no control character but the TAB and no byte the code page
        // leaves undefined (those decode to controls).
        const QString text = DecodeWindows1252(line);
        QByteArray encoded;
        QVERIFY2(AppendWindows1252(text, encoded) && encoded == line, qPrintable(where));
        for (const QChar c : text)
            QVERIFY2(c == u'\t' || c.category() != QChar::Other_Control, qPrintable(where + ": a control character"));

        if (i > 0)
            QVERIFY2(CompareOrdinal(headWordOf(lines[i - 1]), word) < 0, qPrintable(where + ": out of order"));
        const QString key = DecodeWindows1252(word).toLower();
        QVERIFY2(!folded.contains(key), qPrintable(where + ": the head word is there twice, letter case ignored"));
        folded.insert(key);
    }
}

void TestStarters::handWrittenLinesAreKeptWhole_data()
{
    fileIsWellFormedAndOrdered_data();
}

void TestStarters::handWrittenLinesAreKeptWhole()
{
    QFETCH(QString, name);
    const QList<QByteArray> built = linesOf(readBytes(starter(name)));
    const QSet<QByteArray> lines(built.cbegin(), built.cend());

    const QList<QByteArray> written = linesOf(readBytes(handWritten(name)));
    QVERIFY(written.size() > 1000);
    for (const QByteArray &line : written)
        QVERIFY2(lines.contains(line), line.constData());
}

void TestStarters::learnersFirstHundredWordsArePresent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English words in the English-Indonesian starter") << "en-id.kvx" << EnglishFirstHundred;
    QTest::newRow("Indonesian words in the Indonesian-English starter") << "id-en.kvx" << IndonesianFirstHundred;
}

void TestStarters::learnersFirstHundredWordsArePresent()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 100);
    QByteArray bytes = readBytes(starter(name));
    const LineTable table = LineTable::fromFileBytes(std::move(bytes));

    QStringList missing;
    for (const QString &word : words) {
        if (table.findExact(word) < 0)
            missing.append(word);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
}

QTEST_GUILESS_MAIN(TestStarters)
#include "tst_starters.moc"
