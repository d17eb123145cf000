#include "app/lookupcommand.h"
#include "domain/lookupservice.h"
#include "fixture.h"
#include "state/orderedfiles.h"
#include "store/linetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace std::chrono_literals;

// --lookup searches a file known to be in the program's order where it lies,
// and reads it whole otherwise: both ways must give the same answer, word
// for word.
class TestSeekingLookup : public QObject
{
    Q_OBJECT

private slots:
    void sameAnswerBothWays_data();
    void sameAnswerBothWays();
    void changedFilesAreReadWhole_data();
    void changedFilesAreReadWhole();
    void everyStarterHeadWordIsSeeked_data();
    void everyStarterHeadWordIsSeeked();

private:
    QString orderedList() const { return dir.filePath(QStringLiteral("ordered.tsv")); }

    QTemporaryDir dir;
    // Its language data is read once for all the look-ups.
    LookUpService service;
};

namespace {

const QByteArray Sorted = "apple\tapel\r\n"
                          "go\tpergi\r\n"
                          "go on\tmelanjutkan\r\n"
                          "goal\tgol\r\n"
                          "naive\tlugu\r\n"
                          "na\xefve\tnaif\r\n"
                          "zebra\tkuda belang\r\n";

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

    const QByteArray &sorted = Sorted;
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
    QTest::newRow("a last line without CR LF") << QByteArray("apple\tapel\r\nbanana\tpisang") << "banana" << false;
    QTest::newRow("a one-line file without CR LF") << QByteArray("apple\tapel") << "apple" << false;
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
    // In ordinal order, but no line a search reads near "apple" tells.
    QByteArray farCapital = "Apple\tApple Inc.\r\n";
    for (const char *const start : {"aa", "b"}) {
        if (*start == 'b')
            farCapital += "apple\tapel\r\n";
        for (int word = 0; word < 1000; ++word)
            farCapital += start + QByteArray::number(word).rightJustified(4, '0') + "\tkata\r\n";
    }
    QTest::newRow("a capital head word far before its lower case") << farCapital << "apple" << false;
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
    // Unsettled, each row's file could pass for the last one's.
    QFile::remove(orderedList());
    OrderedFiles ordered(orderedList(), 0ms);
    const Result<LookupAnswer> first = AnswerLookup(request, service, &ordered);
    QVERIFY(!first || !first->seeked);
    const Result<LookupAnswer> seeking = AnswerLookup(request, service, &ordered);
    const Result<LookupAnswer> whole = AnswerLookup(request, service, nullptr);
    QVERIFY2(difference(seeking, whole).isEmpty(), qPrintable(difference(seeking, whole)));
    QCOMPARE(seeking && seeking->seeked, seeks);
}

void TestSeekingLookup::changedFilesAreReadWhole_data()
{
    QTest::addColumn<QByteArray>("changedTo");
    QTest::addColumn<bool>("timeKept");
    QTest::addColumn<bool>("seeks");

    QByteArray disordered = Sorted;
    disordered.replace("apple\tapel", "zebra\tzzzz");
    disordered.replace("zebra\tkuda belang", "apple\tapel lagi!");
    QTest::newRow("unchanged") << Sorted << false << true;
    QTest::newRow("out of order, its size and modification time kept") << disordered << true << false;
    QTest::newRow("out of order, the same size") << disordered << false << false;
    QTest::newRow("a line longer") << Sorted + "zoo\tkebun binatang\r\n" << false << false;
}

// A note of order holds for the file as it was: a change with the same size,
// its modification time put back as a copy keeps it, makes it stale too.
void TestSeekingLookup::changedFilesAreReadWhole()
{
    QFETCH(QByteArray, changedTo);
    QFETCH(bool, timeKept);
    QFETCH(bool, seeks);

    const QString path = dir.filePath(QStringLiteral("changed.kvx"));
    writeBytes(path, Sorted);
    const LookupRequest request {QStringLiteral("apple"), QStringLiteral("en-id"), path};
    QFile::remove(orderedList());
    OrderedFiles ordered(orderedList(), 0ms);
    QVERIFY(AnswerLookup(request, service, &ordered));
    QVERIFY(ordered.knows(path));
    const QDateTime modified = QFileInfo(path).lastModified();
    // Past the file system clock's tick, so that a change shows in the times.
    QThread::msleep(30);
    if (changedTo != Sorted)
        writeBytes(path, changedTo);
    if (timeKept) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QCOMPARE(ordered.knows(path), seeks);
    const Result<LookupAnswer> answer = AnswerLookup(request, service, &ordered);
    const Result<LookupAnswer> whole = AnswerLookup(request, service, nullptr);
    QVERIFY2(difference(answer, whole).isEmpty(), qPrintable(difference(answer, whole)));
    QCOMPARE(answer && answer->seeked, seeks);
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
    OrderedFiles ordered(orderedList(), 0ms);

    const QString path = QDir(STARTER_FOLDER).filePath(direction + QStringLiteral(".kvx"));
    const Result<LineTable> table = ReadLineTable(path);
    QVERIFY2(table, qPrintable(reasonOf(table)));
    QVERIFY(table->size() > 1000);
    for (qsizetype position = 0; position < table->size(); ++position) {
        const QString word = table->headWord(position);
        if (position > 0 && table->headWord(position - 1) == word)
            continue;
        const LookupRequest request {word, direction, path};
        // The first look-up reads it whole and notes it in order.
        if (position == 0)
            QVERIFY(AnswerLookup(request, service, &ordered));
        const Result<LookupAnswer> seeking = AnswerLookup(request, service, &ordered);
        QVERIFY2(seeking && seeking->seeked, qPrintable(word));
        const QString line = table->at(position);
        QVERIFY2(seeking->printed.startsWith(word + u'\n'), qPrintable(word));
        QVERIFY2(seeking->how.startsWith(QStringLiteral("%1 → %1 (exact)").arg(word)), qPrintable(seeking->how));
        // A sample read whole too: the meaning printed is the same.
        if (position % 997 == 0)
            QVERIFY2(difference(seeking, AnswerLookup(request, service, nullptr)).isEmpty(), qPrintable(word));
    }
}

QTEST_GUILESS_MAIN(TestSeekingLookup)
#include "tst_seekinglookup.moc"
