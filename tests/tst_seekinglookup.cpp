#include "app/lookupcommand.h"
#include "fixture.h"
#include "store/linetable.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// --lookup searches a file in the program's order where it lies, and reads
// it whole otherwise: both ways must give the same answer, word for word.
class TestSeekingLookup : public QObject
{
    Q_OBJECT

private slots:
    void sameAnswerBothWays_data();
    void sameAnswerBothWays();
    void everyStarterHeadWordIsSeeked_data();
    void everyStarterHeadWordIsSeeked();

private:
    QTemporaryDir dir;
};

namespace {

// Why the two answers differ; empty when they agree.
QString difference(const Result<LookupAnswer> &seeking, const Result<LookupAnswer> &whole)
{
    if (seeking.has_value() != whole.has_value() || !seeking)
        return seeking.has_value() == whole.has_value() && seeking.error().describe() == whole.error().describe()
            ? QString()
            : QStringLiteral("seeking: %1\nwhole: %2")
                  .arg(seeking ? seeking->printed : seeking.error().describe(),
                       whole ? whole->printed : whole.error().describe());
    if (seeking->printed == whole->printed && seeking->how == whole->how)
        return QString();
    return QStringLiteral("seeking: %1%2whole: %3%4").arg(seeking->how, seeking->printed, whole->how, whole->printed);
}

} // namespace

void TestSeekingLookup::sameAnswerBothWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("seeks");

    const QByteArray sorted = "apple\tapel\r\n"
                              "go\tpergi\r\n"
                              "go on\tmelanjutkan\r\n"
                              "goal\tgol\r\n"
                              "naive\tlugu\r\n"
                              "na\xefve\tnaif\r\n"
                              "zebra\tkuda belang\r\n";
    QTest::newRow("the first line") << sorted << "apple" << true;
    QTest::newRow("the last line") << sorted << "zebra" << true;
    QTest::newRow("a head word the next begins with") << sorted << "go" << true;
    QTest::newRow("the head word after it") << sorted << "go on" << true;
    QTest::newRow("typed in capitals") << sorted << "GOAL" << true;
    QTest::newRow("an accented head word, typed in capitals") << sorted << "NA\u00cfVE" << true;
    QTest::newRow("its plain spelling") << sorted << "naive" << true;
    QTest::newRow("a base form") << sorted << "apples" << true;
    QTest::newRow("a missing word") << sorted << "durian" << false;
    QTest::newRow("a missing word between two head words") << sorted << "goa" << false;
    QTest::newRow("a missing word past the last") << sorted << "zzz" << false;
    QTest::newRow("a last line without CR LF") << QByteArray("apple\tapel\r\nbanana\tpisang") << "banana" << true;
    QTest::newRow("a one-line file without CR LF") << QByteArray("apple\tapel") << "apple" << true;
    QTest::newRow("a line without a meaning") << QByteArray("apple\r\nbanana\tpisang\r\n") << "apple" << true;
    QTest::newRow("an empty file") << QByteArray() << "apple" << false;

    QTest::newRow("a file out of order") << QByteArray("cherry\tceri\r\napple\tapel\r\nbanana\tpisang\r\n") << "apple"
                                         << false;
    QTest::newRow("a file out of order, a word after the disorder")
        << QByteArray("apple\tapel\r\ncherry\tceri\r\nbanana\tpisang\r\ndate\tkurma\r\n") << "date" << false;
    QTest::newRow("a head word written twice, out of order")
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\napple\tapel lagi\r\n") << "apple" << false;
    QTest::newRow("a capital head word before its lower case")
        << QByteArray("Apple\tApple Inc.\r\napple\tapel\r\nbanana\tpisang\r\n") << "apple" << false;
    QTest::newRow("an empty line") << QByteArray("apple\tapel\r\n\r\nbanana\tpisang\r\n") << "banana" << false;
    QTest::newRow("a lone LF inside a line")
        << QByteArray("apple\tapel\nbanana\tpisang\r\ncherry\tceri\r\n") << "apple" << false;
    QTest::newRow("a last line ending in a lone CR")
        << QByteArray("apple\tapel\r\nbanana\tpisang\r") << "banana" << false;
}

void TestSeekingLookup::sameAnswerBothWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(bool, seeks);

    const QString path = dir.filePath(QStringLiteral("en-id.kvx"));
    writeBytes(path, bytes);
    const LookupRequest request {word, QStringLiteral("en-id"), path};
    const Result<LookupAnswer> seeking = AnswerLookup(request, LookupReading::Seeking);
    const Result<LookupAnswer> whole = AnswerLookup(request, LookupReading::Whole);
    QVERIFY2(difference(seeking, whole).isEmpty(), qPrintable(difference(seeking, whole)));
    QCOMPARE(seeking && seeking->seeked, seeks);
}

void TestSeekingLookup::everyStarterHeadWordIsSeeked_data()
{
    QTest::addColumn<QString>("direction");

    QTest::newRow("English-Indonesian") << "en-id";
    QTest::newRow("Indonesian-English") << "id-en";
}

// Reading a starter whole for each of its head words would take minutes:
// the whole reading's answer for a head word of a file in order is its
// first line with that head word, which the table says.
void TestSeekingLookup::everyStarterHeadWordIsSeeked()
{
    QFETCH(QString, direction);

    const QString path = QDir(STARTER_FOLDER).filePath(direction + QStringLiteral(".kvx"));
    const Result<LineTable> table = ReadLineTable(path);
    QVERIFY2(table, qPrintable(reasonOf(table)));
    QVERIFY(table->size() > 1000);
    for (qsizetype position = 0; position < table->size(); ++position) {
        const QString word = table->headWord(position);
        if (position > 0 && table->headWord(position - 1) == word)
            continue;
        const LookupRequest request {word, direction, path};
        const Result<LookupAnswer> seeking = AnswerLookup(request, LookupReading::Seeking);
        QVERIFY2(seeking && seeking->seeked, qPrintable(word));
        const QString line = table->at(position);
        QVERIFY2(seeking->printed.startsWith(word + u'\n'), qPrintable(word));
        QVERIFY2(seeking->how.startsWith(QStringLiteral("%1 → %1 (exact)").arg(word)), qPrintable(seeking->how));
        // A sample read whole too: the meaning printed is the same.
        if (position % 997 == 0)
            QVERIFY2(difference(seeking, AnswerLookup(request, LookupReading::Whole)).isEmpty(), qPrintable(word));
    }
}

QTEST_GUILESS_MAIN(TestSeekingLookup)
#include "tst_seekinglookup.moc"
