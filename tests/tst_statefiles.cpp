/*
 * Round-trip tests for the per-user state files. Kept words and look-up history are formatted to
 * tab-separated bytes and parsed back, and each case checks both the exact bytes and the values
 * recovered. Parsing returns a Result that holds either the list or a failure naming the path and,
 * for a damaged file, the line. History times must survive a second format-and-parse. The
 * navigation Trail is driven like browser back and forward, and WithLookUp and RecentWords are
 * checked for their cap and for listing each word once.
 */
#include "state/history.h"
#include "state/keptwords.h"
#include "state/trail.h"

#include <QTest>

// The per-user files read back as written, what makes one damaged, and the
// way back and forward.
class TestStateFiles : public QObject
{
    Q_OBJECT

private slots:
    void keptWordsReadBackAsWritten_data();
    void keptWordsReadBackAsWritten();
    void historyReadsBackInItsOrder();
    void historyTimeReadsOnlyIfItCanBeWrittenBack_data();
    void historyTimeReadsOnlyIfItCanBeWrittenBack();
    void trailGoesLikeABrowser();
    void historyKeepsTheLatestAndListsEachWordOnce();
};

// Each row gives a meaning, the exact line FormatKeptWords must write for the word dog with it,
// and the meaning ParseKeptWords must return. The read-back differs from the input only where TAB,
// CR or LF were flattened.
void TestStateFiles::keptWordsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("plain") << "anjing" << QByteArray("dog\tanjing\t\t2024-02-29\n") << "anjing";
    // TAB, CR and LF each become one space, so the CR LF pair leaves two spaces between b and c.
    QTest::newRow("TABs and line breaks become spaces")
        << "a\tb\r\nc" << QByteArray("dog\ta b  c\t\t2024-02-29\n") << "a b  c";
    // The field is wrapped in quotes and each inner quote is doubled, so the three quotes at the
    // start are the opening one plus one doubled quote.
    QTest::newRow("a quote puts the field in quotes")
        << "\"kata\" orang" << QByteArray("dog\t\"\"\"kata\"\" orang\"\t\t2024-02-29\n") << "\"kata\" orang";
    QTest::newRow("a quote inside only") << "5\" panjang" << QByteArray("dog\t\"5\"\" panjang\"\t\t2024-02-29\n")
                                         << "5\" panjang";
    // The empty meaning and the empty third field give three TABs in a row, and each must still be
    // read as a field of its own.
    QTest::newRow("an empty meaning") << "" << QByteArray("dog\t\t\t2024-02-29\n") << "";
    QTest::newRow("letters beyond Latin-1") << "ṣ → ★" << QByteArray("dog\tṣ → ★\t\t2024-02-29\n") << "ṣ → ★";
}

void TestStateFiles::keptWordsReadBackAsWritten()
{
    QFETCH(QString, meaning);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);
    const KeptWord word {"dog", meaning, "", QDate(2024, 2, 29)};

    // The bytes are compared first, so a parser that merely accepts its own output cannot hide a
    // change in the file format.
    QCOMPARE(FormatKeptWords({word}), line);
    const Result<QList<KeptWord>> read = ParseKeptWords(line, "kept.tsv");
    // The error detail is read only when the Result holds an error, and it becomes the failure
    // message.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().detail));
    QCOMPARE(*read, QList<KeptWord>({{"dog", readBack, "", QDate(2024, 2, 29)}}));
}

void TestStateFiles::historyReadsBackInItsOrder()
{
    // The two times differ by one millisecond, so a format that dropped milliseconds would make
    // them equal and fail the read-back comparison.
    const QList<LookUp> lookUps {{"go", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678), Qt::UTC)},
                                 {"went", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 679), Qt::UTC)}};
    const QByteArray bytes = FormatHistory(lookUps);
    QCOMPARE(bytes, "go\t2024-01-02T03:04:05.678Z\nwent\t2024-01-02T03:04:05.679Z\n");
    QCOMPARE(ParseHistory(bytes, "h.tsv").value_or(QList<LookUp>()), lookUps);
    // No file yet is no history; an empty line is nothing.
    QCOMPARE(ParseHistory("", "h.tsv").value_or(QList<LookUp> {{"x", {}}}), QList<LookUp>());
    QCOMPARE(ParseHistory("go\t2024-01-02T03:04:05.678Z\n\n", "h.tsv")->size(), 1);
    // A second line without a TAB and time damages the whole file: no list comes back, and the
    // error names the path and the line, counted from 1.
    const Result<QList<LookUp>> damaged = ParseHistory("go\t2024-01-02T03:04:05.678Z\ngone\n", "h.tsv");
    QVERIFY(!damaged);
    QCOMPARE(damaged.error().path, "h.tsv");
    QVERIFY2(damaged.error().detail.contains("line 2"), qPrintable(damaged.error().detail));
}

// A time is read only if its UTC moment stays within the years 1 to 9999, so that formatting it
// again cannot fail.
void TestStateFiles::historyTimeReadsOnlyIfItCanBeWrittenBack_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("reads");

    QTest::newRow("UTC") << QByteArray("go\t2024-01-02T03:04:05.678Z\n") << true;
    QTest::newRow("an offset") << QByteArray("go\t2024-06-30T23:59:59.999+07:00\n") << true;
    QTest::newRow("the last moment of 9999 in UTC") << QByteArray("go\t9999-12-31T23:59:59.999Z\n") << true;
    // 23:00 at -05:00 is 04:00 UTC on the next day, in the year 10000.
    QTest::newRow("an offset that puts UTC past 9999") << QByteArray("go\t9999-12-31T23:00:00.000-05:00\n") << false;
    // 00:30 at +01:00 is 23:30 UTC on the day before, in the year 0.
    QTest::newRow("an offset that puts UTC before the year 1")
        << QByteArray("go\t0001-01-01T00:30:00.000+01:00\n") << false;
}

void TestStateFiles::historyTimeReadsOnlyIfItCanBeWrittenBack()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, reads);

    const Result<QList<LookUp>> read = ParseHistory(line, "h.tsv");

    QCOMPARE(read.has_value(), reads);
    if (!read) {
        // A time that cannot be written back counts as bad input and still names the file's path.
        QCOMPARE(read.error().outcome, Failure::Outcome::BadInput);
        QCOMPARE(read.error().path, "h.tsv");
        return;
    }
    // A time that reads must format to bytes that parse back to the same list.
    const Result<QList<LookUp>> readBack = ParseHistory(FormatHistory(*read), "h.tsv");
    QVERIFY2(readBack, qPrintable(readBack ? QString() : readBack.error().detail));
    QCOMPARE(*readBack, *read);
}

void TestStateFiles::trailGoesLikeABrowser()
{
    const Place a {"en-id", "a"}, b {"en-id", "b"}, c {"id-en", "c"}, d {"en-id", "d"};
    Trail trail;
    // On an empty trail back gives nothing; back and forward yield a value that tests false when
    // there is no place to go.
    QVERIFY(!trail.back());
    trail.visit(a);
    trail.visit(b);
    // Visiting the place the trail already stands on adds nothing, so b appears only once.
    trail.visit(b);
    trail.visit(c);
    QCOMPARE(trail.places, QList<Place>({a, b, c}));
    QVERIFY(!trail.forward());
    // Each back returns the place moved to, so two steps from c reach b and then a.
    QCOMPARE(trail.back(), b);
    QCOMPARE(trail.back(), a);
    QVERIFY(!trail.back());
    QCOMPARE(trail.forward(), b);
    // Where the user is already changes nothing; anywhere else drops what
    // lay ahead.
    trail.visit(b);
    QVERIFY(trail.canGoForward());
    trail.visit(d);
    QCOMPARE(trail.places, QList<Place>({a, b, d}));
    QVERIFY(!trail.canGoForward());
}

void TestStateFiles::historyKeepsTheLatestAndListsEachWordOnce()
{
    QList<LookUp> lookUps;
    // The words cycle through 0 to 6, so every word recurs and the list must reach its cap.
    for (int i = 0; i < MostLookUpsKept + 5; ++i)
        lookUps = WithLookUp(lookUps, {QString::number(i % 7), QDateTime::currentDateTimeUtc()});
    QCOMPARE(lookUps.size(), MostLookUpsKept);
    // Five more look-ups than the cap drop indices 0 to 4 from the front, so the oldest kept is
    // index 5, whose word is 5 % 7, "5".
    QCOMPARE(lookUps.first().word, QString::number(5 % 7));
    // RecentWords goes newest first and skips repeats; the newest index, MostLookUpsKept + 4,
    // gives "1", and the indices before it give "0" and "6".
    QCOMPARE(RecentWords(lookUps, 3), QStringList({"1", "0", "6"}));
    // Asking for more words than exist yields each of the 7 distinct words once.
    QCOMPARE(RecentWords(lookUps, 30).size(), 7);
}

QTEST_GUILESS_MAIN(TestStateFiles)
#include "tst_statefiles.moc"
