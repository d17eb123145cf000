#include "store/tsvcodec.h"

#include <QTest>

// The one TSV dialect of the state files, the import and the export: what a
// field is written as, and what a record reads back as.
class TestTsvCodec : public QObject
{
    Q_OBJECT

private slots:
    void fieldRoundTrips_data();
    void fieldRoundTrips();
    void recordReadsAsWritten_data();
    void recordReadsAsWritten();
};

void TestTsvCodec::fieldRoundTrips_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain text is written as it is") << "kucing besar"
                                                    << "kucing besar";
    QTest::newRow("an empty field stays empty") << ""
                                                << "";
    QTest::newRow("a TAB puts the field in quotes") << "a\tb"
                                                    << "\"a\tb\"";
    QTest::newRow("an LF puts the field in quotes") << "a\nb"
                                                    << "\"a\nb\"";
    QTest::newRow("a CR puts the field in quotes") << "a\rb"
                                                   << "\"a\rb\"";
    QTest::newRow("a CR LF at the end is the field's own") << "a\r\n"
                                                           << "\"a\r\n\"";
    QTest::newRow("a quote is doubled") << "5\" panjang"
                                        << "\"5\"\" panjang\"";
    QTest::newRow("a field that only looks quoted keeps its quotes") << "\"kata\""
                                                                     << "\"\"\"kata\"\"\"";
    QTest::newRow("a lone quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("letters beyond ASCII are left alone") << "ṣ → ★"
                                                         << "ṣ → ★";
}

void TestTsvCodec::fieldRoundTrips()
{
    QFETCH(QString, field);
    QFETCH(QString, written);

    QCOMPARE(TsvQuoted(field), written);
    QCOMPARE(TsvQuoted(field.toUtf8()), written.toUtf8());
    // Between others, first, last and with a line end after it.
    const QStringList fields {field, "x", field};
    const QString line = TsvJoined(fields) + "\r\n";
    const TsvRecord record = TsvRecordAt(line, 0);
    QCOMPARE(record.fields, fields);
    QCOMPARE(record.next, line.size());
    QCOMPARE(record.lines, 2 * field.count(u'\n') + 1);
}

void TestTsvCodec::recordReadsAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<qsizetype>("next");

    QTest::newRow("LF ends a record") << "a\tb\nc" << QStringList {"a", "b"} << qsizetype(4);
    QTest::newRow("CR LF ends a record") << "a\tb\r\nc" << QStringList {"a", "b"} << qsizetype(5);
    QTest::newRow("the last record needs no line end") << "a\tb" << QStringList {"a", "b"} << qsizetype(3);
    QTest::newRow("a CR at the end of text is a line end") << "a\r" << QStringList {"a"} << qsizetype(2);
    QTest::newRow("a CR inside a field is kept") << "a\rb\tc\n" << QStringList {"a\rb", "c"} << qsizetype(6);
    QTest::newRow("an empty line is one empty field") << "\nx" << QStringList {""} << qsizetype(1);
    QTest::newRow("TABs alone are empty fields") << "\t\t\n" << QStringList {"", "", ""} << qsizetype(3);
    QTest::newRow("a quoted field spans TABs and lines")
        << "\"a\tb\nc\"\td\ne" << QStringList {"a\tb\nc", "d"} << qsizetype(10);
    QTest::newRow("a quoted field closes before CR LF") << "\"a\"\r\nb" << QStringList {"a"} << qsizetype(5);
    QTest::newRow("a quoted field closes at the end of text")
        << "x\t\"a\"\"b\"" << QStringList {"x", "a\"b"} << qsizetype(8);
    QTest::newRow("a quote before more text only looks quoted")
        << "\"kucing\" rumah\tcat\n"
        << QStringList {"\"kucing\" rumah", "cat"} << qsizetype(19);
    QTest::newRow("an unclosed quote takes no line after it") << "\"abc\tdef\nghi\tjkl\n"
                                                              << QStringList {"\"abc", "def"} << qsizetype(9);
    QTest::newRow("an unclosed quote at the end of text") << "\"abc" << QStringList {"\"abc"} << qsizetype(4);
    QTest::newRow("a quote inside a plain field is kept") << "a\"b\tc" << QStringList {"a\"b", "c"} << qsizetype(5);
}

void TestTsvCodec::recordReadsAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(qsizetype, next);

    const TsvRecord record = TsvRecordAt(text, 0);

    QCOMPARE(record.fields, fields);
    QCOMPARE(record.next, next);
}

QTEST_GUILESS_MAIN(TestTsvCodec)
#include "tst_tsvcodec.moc"
