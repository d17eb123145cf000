#include "fixture.h"
#include "store/dictionaryfile.h"
#include "store/windows1252.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The bytes of a line as the file holds them.
QByteArray lineBytes(const QString &line)
{
    QByteArray bytes;
    if (!AppendWindows1252(line, bytes))
        qFatal("a fixture line Windows-1252 cannot hold");
    return bytes;
}

} // namespace

// Each case reads a fixture file, rewrites it and compares the whole file.
class TestRewriting : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void init();
    void removeEntry_data();
    void removeEntry();
    void insertEntry_data();
    void insertEntry();
    void insertEntries_data();
    void insertEntries();
    void insertEntriesTakenInRuns_data();
    void insertEntriesTakenInRuns();
    void insertEntriesRefusesAChangedFile();
    void linesPutOrTakenOutOnlyWhereTheyFit_data();
    void linesPutOrTakenOutOnlyWhereTheyFit();
    void replaceEntry_data();
    void replaceEntry();
    void ordinalOrder_data();
    void ordinalOrder();
    void keepsPermissionBits();

private:
    void load(const QByteArray &bytes);

    QTemporaryDir dir;
    QString path;
};

void TestRewriting::init()
{
    path = dir.filePath(QTest::currentTestFunction() + QString(".kvx"));
}

void TestRewriting::load(const QByteArray &bytes)
{
    writeBytes(path, bytes);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
}

void TestRewriting::removeEntry_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("after");

    const QByteArray abc = "a\t1\r\nb\t2\r\nc\t3\r\n";
    QTest::newRow("first line") << abc << 0 << QByteArray("b\t2\r\nc\t3\r\n");
    QTest::newRow("middle line") << abc << 1 << QByteArray("a\t1\r\nc\t3\r\n");
    QTest::newRow("last line") << abc << 2 << QByteArray("a\t1\r\nb\t2\r\n");
    QTest::newRow("only line leaves zero bytes") << QByteArray("a\t1\r\n") << 0 << QByteArray();
    QTest::newRow("minus one writes every line again") << abc << -1 << abc;
    QTest::newRow("position past the end writes every line again") << abc << 3 << abc;
    QTest::newRow("blank lines and missing final CR LF come out clean")
        << QByteArray("\r\na\t1\r\n\r\n\r\nb\t2\r\nc\t3") << 1 << QByteArray("a\t1\r\nc\t3\r\n");
}

void TestRewriting::removeEntry()
{
    QFETCH(QByteArray, before);
    QFETCH(int, position);
    QFETCH(QByteArray, after);
    load(before);

    const Result<qsizetype> removed = dictionary.RemoveEntry(position);

    QVERIFY(removed.has_value());
    QCOMPARE(*removed, -1);
    QCOMPARE(readBytes(path), after);
    QCOMPARE(dictionary.lines().bytes(), after);
}

void TestRewriting::insertEntry_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("after");

    const QByteArray bd = "b\t2\r\nd\t4\r\n";
    QTest::newRow("into an empty table") << QByteArray() << "a"
                                         << "1" << QByteArray("a\t1\r\n");
    QTest::newRow("before every head word") << bd << "a"
                                            << "1" << QByteArray("a\t1\r\nb\t2\r\nd\t4\r\n");
    QTest::newRow("between two head words") << bd << "c"
                                            << "3" << QByteArray("b\t2\r\nc\t3\r\nd\t4\r\n");
    QTest::newRow("after every head word") << bd << "e"
                                           << "5" << QByteArray("b\t2\r\nd\t4\r\ne\t5\r\n");
    QTest::newRow("equal head word goes directly before it")
        << QByteArray("a\t1\r\nb\told\r\nc\t3\r\n") << "b"
        << "new" << QByteArray("a\t1\r\nb\tnew\r\nb\told\r\nc\t3\r\n");
    QTest::newRow("lower-case word among capitals goes last")
        << QByteArray("Apple\t1\r\nZebra\t2\r\n") << "banana"
        << "3" << QByteArray("Apple\t1\r\nZebra\t2\r\nbanana\t3\r\n");
    QTest::newRow("unordered b a d takes c after the leading run")
        << QByteArray("b\t2\r\na\t1\r\nd\t4\r\n") << "c"
        << "3" << QByteArray("b\t2\r\na\t1\r\nc\t3\r\nd\t4\r\n");
    QTest::newRow("prefix sorts before the longer word") << QByteArray("cat\t1\r\n") << "ca"
                                                         << "2" << QByteArray("ca\t2\r\ncat\t1\r\n");
    QTest::newRow("accented word sorts after plain letters") << QByteArray("\xE9t\xE9\t1\r\n") << "zoo"
                                                             << "2" << QByteArray("zoo\t2\r\n\xE9t\xE9\t1\r\n");
    QTest::newRow("blank lines and missing final CR LF come out clean")
        << QByteArray("\r\nb\t2\r\n\r\nd\t4") << "c"
        << "3" << QByteArray("b\t2\r\nc\t3\r\nd\t4\r\n");
    QTest::newRow("tab and CR LF in the texts are written unchanged") << QByteArray() << "a\tb"
                                                                      << "x\r\ny" << QByteArray("a\tb\tx\r\ny\r\n");
}

void TestRewriting::insertEntry()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QByteArray, after);
    load(before);

    const Result<qsizetype> inserted = dictionary.InsertEntry(word, meaning);

    QVERIFY(inserted.has_value());
    QCOMPARE(readBytes(path), after);
    QVERIFY(dictionary.lines().at(*inserted).startsWith(word + '\t' + meaning.left(meaning.indexOf('\r'))));
    // The table held after the change is the one a read of the file gives.
    const QStringList held = dictionary.lines().toStringList();
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QCOMPARE(held, dictionary.lines().toStringList());
}

void TestRewriting::insertEntries_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("entries"); // word TAB meaning, in the order given
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("into an empty table") << QByteArray() << QStringList {"b\t2", "a\t1"}
                                         << QByteArray("a\t1\r\nb\t2\r\n");
    QTest::newRow("into an empty table in order: the lines are the file")
        << QByteArray() << QStringList {"a\t1", "b\t2"} << QByteArray("a\t1\r\nb\t2\r\n");
    QTest::newRow("into an empty table in order but for the last two")
        << QByteArray() << QStringList {"a\t1", "b\t2", "d\t4", "c\t3"}
        << QByteArray("a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\n");
    QTest::newRow("into an empty table in order by character code, not by Windows-1252 bytes")
        << QByteArray() << QStringList {"\u00E0\t1", "\u20AC\t2"} << QByteArray("\xE0\t1\r\n\x80\t2\r\n");
    QTest::newRow("into an empty table with equal head words: the later one first")
        << QByteArray() << QStringList {"a\t1", "a\t2"} << QByteArray("a\t2\r\na\t1\r\n");
    QTest::newRow("new head words sort by character code, not by their Windows-1252 bytes")
        << QByteArray("z\t0\r\n") << QStringList {"\u20AC\t1", "\u00E0\t2"}
        << QByteArray("z\t0\r\n\xE0\t2\r\n\x80\t1\r\n");
    QTest::newRow("into a sorted table each goes to its ordered place")
        << QByteArray("b\t2\r\nd\t4\r\n") << QStringList {"e\t5", "a\t1", "c\t3"}
        << QByteArray("a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\ne\t5\r\n");
    QTest::newRow("equal head words: each new one goes directly before the earlier ones")
        << QByteArray("b\told\r\n") << QStringList {"b\tfirst", "b\tsecond"}
        << QByteArray("b\tsecond\r\nb\tfirst\r\nb\told\r\n");
    QTest::newRow("unordered table: after the leading run, counting lines added before")
        << QByteArray("b\t2\r\na\t1\r\nd\t4\r\nc\t3\r\n") << QStringList {"c\tx", "bb\ty", "e\tz", "a\tw"}
        << QByteArray("a\tw\r\nb\t2\r\na\t1\r\nbb\ty\r\nc\tx\r\nd\t4\r\nc\t3\r\ne\tz\r\n");
    QTest::newRow("awkward lines are kept: lone CR, capitals, no final CR LF")
        << QByteArray("Zebra\tz\r\n\r\nmango\tm\rx\r\nCAT\tc") << QStringList {"apple\ta", "zoo\tz"}
        << QByteArray("Zebra\tz\r\napple\ta\r\nmango\tm\rx\r\nCAT\tc\r\nzoo\tz\r\n");
}

void TestRewriting::insertEntries()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, after);
    LineBatch added;
    for (const QString &entry : entries)
        added.appendLine(lineBytes(entry));
    load(before);
    const QByteArray tidyBefore = dictionary.lines().bytes().toByteArray();

    const Result<QList<qsizetype>> positions = dictionary.InsertEntries(added);
    QVERIFY(positions.has_value());

    QCOMPARE(readBytes(path), after);
    QCOMPARE(dictionary.lines().bytes(), after);
    QCOMPARE(positions->size(), added.size());
    for (qsizetype i = 0; i < added.size(); ++i)
        QCOMPARE(dictionary.lines().lineBytes(positions->at(i)), added.line(i));
    // Undone and made again by the positions alone, byte for byte.
    QVERIFY(dictionary.RemoveLines(*positions).has_value());
    QCOMPARE(readBytes(path), tidyBefore);
    QCOMPARE(dictionary.lines().bytes(), tidyBefore);
    QVERIFY(dictionary.PutLines(added, *positions).has_value());
    QCOMPARE(readBytes(path), after);
    QCOMPARE(dictionary.lines().bytes(), after);
    // The same as adding them one at a time.
    load(before);
    for (const QString &entry : entries) {
        QVERIFY(dictionary.InsertEntry(entry.section('\t', 0, 0), entry.section('\t', 1)).has_value());
        QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    }
    QCOMPARE(readBytes(path), after);
}

void TestRewriting::insertEntriesTakenInRuns_data()
{
    QTest::addColumn<QList<QStringList>>("runs"); // each taken whole from lines of its own

    QTest::newRow("runs in order") << QList<QStringList> {{"a\t1", "b\t2"}, {"c\t3"}};
    QTest::newRow("a later run before an earlier one") << QList<QStringList> {{"c\t3"}, {"a\t1", "b\t2"}};
    QTest::newRow("a run out of order after one in order") << QList<QStringList> {{"a\t1"}, {"c\t3", "b\t2"}};
}

void TestRewriting::insertEntriesTakenInRuns()
{
    QFETCH(QList<QStringList>, runs);
    LineBatch added;
    for (const QStringList &run : runs) {
        LineBatch lines;
        for (const QString &entry : run)
            lines.appendLine(lineBytes(entry));
        added.appendLines(lines, 0, lines.size());
    }
    load(QByteArray());

    QVERIFY(dictionary.InsertEntries(added).has_value());

    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\nc\t3\r\n"));
}

void TestRewriting::insertEntriesRefusesAChangedFile()
{
    load("a\t1\r\n");
    writeBytes(path, "a\t1\r\nz\t26\r\n");

    LineBatch added;
    added.append("b", "2");
    added.append("c", "3");

    const auto status = dictionary.InsertEntries(added);

    QVERIFY(!status.has_value());
    QVERIFY(status.error().changedElsewhere());
    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nz\t26\r\n"));
}

void TestRewriting::linesPutOrTakenOutOnlyWhereTheyFit_data()
{
    QTest::addColumn<QList<qsizetype>>("removed");
    QTest::addColumn<QList<qsizetype>>("put");

    QTest::newRow("before the first line") << QList<qsizetype> {-1} << QList<qsizetype> {-1};
    QTest::newRow("past the last line") << QList<qsizetype> {2} << QList<qsizetype> {4};
    QTest::newRow("one place twice") << QList<qsizetype> {1, 1} << QList<qsizetype> {1, 1};
    QTest::newRow("fewer places than lines") << QList<qsizetype> {5} << QList<qsizetype> {0};
}

void TestRewriting::linesPutOrTakenOutOnlyWhereTheyFit()
{
    QFETCH(QList<qsizetype>, removed);
    QFETCH(QList<qsizetype>, put);
    const QByteArray before = "a\t1\r\nb\t2\r\n";
    load(before);
    LineBatch lines;
    lines.append("c", "3");
    lines.append("d", "4");

    QVERIFY(!dictionary.RemoveLines(removed).has_value());
    QVERIFY(!dictionary.PutLines(lines, put).has_value());

    QCOMPARE(readBytes(path), before);
    QCOMPARE(dictionary.lines().bytes(), before);
}

void TestRewriting::replaceEntry_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("after");

    const QByteArray abcde = "a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\ne\t5\r\n";
    QTest::newRow("past the next two lines") << abcde << 1 << "cz"
                                             << "x" << QByteArray("a\t1\r\nc\t3\r\ncz\tx\r\nd\t4\r\ne\t5\r\n");
    QTest::newRow("same head word keeps its place")
        << abcde << 2 << "c"
        << "new" << QByteArray("a\t1\r\nb\t2\r\nc\tnew\r\nd\t4\r\ne\t5\r\n");
    QTest::newRow("moves to the front") << abcde << 4 << "0"
                                        << "x" << QByteArray("0\tx\r\na\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\n");
    QTest::newRow("minus one only inserts") << QByteArray("a\t1\r\nc\t3\r\n") << -1 << "b"
                                            << "2" << QByteArray("a\t1\r\nb\t2\r\nc\t3\r\n");
    QTest::newRow("only line") << QByteArray("a\t1\r\n") << 0 << "b"
                               << "2" << QByteArray("b\t2\r\n");
}

void TestRewriting::replaceEntry()
{
    QFETCH(QByteArray, before);
    QFETCH(int, position);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QByteArray, after);
    load(before);

    const Result<qsizetype> replaced = dictionary.ReplaceEntry(position, word, meaning);

    QVERIFY(replaced.has_value());
    QCOMPARE(readBytes(path), after);
    QCOMPARE(dictionary.lines().bytes(), after);
    // The reloaded file holds the new line where the store said it wrote it.
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QCOMPARE(dictionary.lines().at(*replaced), word + '\t' + meaning);
}

void TestRewriting::ordinalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("aBeforeB");

    QTest::newRow("capital before lower case") << "Zebra"
                                               << "apple" << true;
    QTest::newRow("lower case after capital") << "apple"
                                              << "Zebra" << false;
    QTest::newRow("proper prefix first") << "ca"
                                         << "cat" << true;
    QTest::newRow("equal words do not sort before each other") << "cat"
                                                               << "cat" << false;
    QTest::newRow("accented letter after z") << "z" << QString::fromUtf8("\xC3\xA9") << true;
    QTest::newRow("codes above U+00FF sort by full code")
        << QString::fromUtf8("\xC3\xBF") << QString::fromUtf8("\xE2\x82\xAC") << true;
    QTest::newRow("space before letters") << "a b"
                                          << "ab" << true;
}

void TestRewriting::ordinalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aBeforeB);
    QByteArray aBytes;
    QVERIFY(AppendWindows1252(a, aBytes));
    QCOMPARE(CompareOrdinal(aBytes, b) < 0, aBeforeB);
}

void TestRewriting::keepsPermissionBits()
{
    load("a\t1\r\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QFileDevice::Permissions permissions = QFile::permissions(path);

    QVERIFY(dictionary.InsertEntry("b", "2").has_value());

    QCOMPARE(QFile::permissions(path), permissions);
    QCOMPARE(readBytes(path), QByteArray("a\t1\r\nb\t2\r\n"));
}

QTEST_GUILESS_MAIN(TestRewriting)
#include "tst_rewriting.moc"
