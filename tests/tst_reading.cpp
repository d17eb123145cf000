#include "fixture.h"
#include "store/dictionaryfile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestReading : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

    // Lines the next read must replace.
    void holdStaleLines()
    {
        const QString stale = dir.filePath("stale.kvx");
        writeBytes(stale, "stale\r\n");
        QVERIFY(dictionary.ReadDictionaryFile(stale).has_value());
    }

private slots:
    void readsNonEmptyLinesInFileOrder_data();
    void readsNonEmptyLinesInFileOrder();
    void missingFileIsCreatedEmpty();
    void unreadableFileReportsPathAndReason();
    void headWordAndDisplayText_data();
    void headWordAndDisplayText();
    void readsAFileOfAnySizeWhole();
    void lineEndsAcrossReadBlocks_data();
    void lineEndsAcrossReadBlocks();

private:
    QTemporaryDir dir;
};

void TestReading::readsNonEmptyLinesInFileOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("zero bytes give an empty table") << QByteArray() << QStringList();
    QTest::newRow("only CR LF pairs give an empty table") << QByteArray("\r\n\r\n\r\n") << QStringList();
    QTest::newRow("two lines with final CR LF") << QByteArray("a\tx\r\nb\ty\r\n") << QStringList {"a\tx", "b\ty"};
    QTest::newRow("last line without CR LF is read whole")
        << QByteArray("a\tx\r\nb\ty") << QStringList {"a\tx", "b\ty"};
    QTest::newRow("leading CR LF and blank lines are dropped")
        << QByteArray("\r\na\tx\r\n\r\n\r\n\r\nb\ty\r\n\r\n") << QStringList {"a\tx", "b\ty"};
    QTest::newRow("lone CR and lone LF stay in their line")
        << QByteArray("a\rb\tx\ny\r\n\n\r\r") << QStringList {"a\rb\tx\ny", "\n\r\r"};
    QTest::newRow("CR CR LF ends the line after the first CR") << QByteArray("a\r\r\nb") << QStringList {"a\r", "b"};
    QTest::newRow("line without a tab") << QByteArray("plain\r\n") << QStringList {"plain"};
    QTest::newRow("spaces are kept") << QByteArray(" a \t x \r\n   \r\n") << QStringList {" a \t x ", "   "};
    QTest::newRow("byte-order mark is read as characters of the first line")
        << QByteArray("\xEF\xBB\xBF"
                      "a\tx\r\n")
        << QStringList {QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF") + "a\tx"};
    QTest::newRow("Windows-1252 bytes decode")
        << QByteArray("caf\xE9\t\x80 5\r\n") << QStringList {QString::fromUtf8("caf\xC3\xA9\t\xE2\x82\xAC 5")};
}

void TestReading::readsNonEmptyLinesInFileOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = dir.filePath("read.kvx");
    writeBytes(path, bytes);

    const Result<> status = dictionary.ReadDictionaryFile(path);

    QVERIFY(status.has_value());
    QCOMPARE(dictionary.lines().toStringList(), lines);
    QCOMPARE(dictionary.path(), path);
    QCOMPARE(readBytes(path), bytes);
}

void TestReading::missingFileIsCreatedEmpty()
{
    const QString path = dir.filePath("missing.kvx");
    holdStaleLines();

    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());

    QVERIFY(dictionary.lines().isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestReading::unreadableFileReportsPathAndReason()
{
    const QString path = dir.filePath("folder.kvx");
    QVERIFY(QDir(dir.path()).mkpath("folder.kvx"));
    holdStaleLines();

    const Result<> status = dictionary.ReadDictionaryFile(path);

    QVERIFY(!status.has_value());
    QCOMPARE(status.error().path, path);
    QVERIFY(!status.error().detail.isEmpty());
    QVERIFY(dictionary.lines().isEmpty());
    QCOMPARE(dictionary.path(), path);
}

void TestReading::headWordAndDisplayText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("headWord");
    QTest::addColumn<QString>("displayText");

    QTest::newRow("one tab splits word and meaning") << "apple\tapel"
                                                     << "apple"
                                                     << "apple =\r\napel";
    QTest::newRow("line without a tab shows unchanged") << "apple"
                                                        << "apple"
                                                        << "apple";
    QTest::newRow("line beginning with a tab has an empty head word") << "\tapel"
                                                                      << ""
                                                                      << " =\r\napel";
    QTest::newRow("two tabs give three display lines") << "a\tb\tc"
                                                       << "a"
                                                       << "a =\r\nb =\r\nc";
    QTest::newRow("spaces around the tab belong to word and meaning") << " a \t b "
                                                                      << " a "
                                                                      << " a  =\r\n b ";
}

void TestReading::headWordAndDisplayText()
{
    QFETCH(QString, line);
    QFETCH(QString, headWord);
    QFETCH(QString, displayText);

    QCOMPARE(HeadWord(line).toString(), headWord);
    QCOMPARE(DisplayText(line), displayText);
}

void TestReading::readsAFileOfAnySizeWhole()
{
    QByteArray bytes;
    const int count = 120000;
    for (int i = 0; i < count; ++i)
        bytes += "w" + QByteArray::number(i) + "\tm" + QByteArray::number(i) + "\r\n";
    const QString path = dir.filePath("big.kvx");
    writeBytes(path, bytes);

    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QCOMPARE(dictionary.lines().size(), count);
    QCOMPARE(dictionary.lines().at(count - 1), QString("w119999\tm119999"));

    QVERIFY(dictionary.RemoveEntry(0).has_value());
    QCOMPARE(readBytes(path), bytes.mid(bytes.indexOf("\r\n") + 2));
}

void TestReading::lineEndsAcrossReadBlocks_data()
{
    QTest::addColumn<QByteArray>("atTheSeam");
    QTest::addColumn<QStringList>("lines");

    // The file is read in blocks of 1 MiB; these bytes straddle the first seam.
    QTest::newRow("CR LF split between blocks") << QByteArray("a\r\nb") << QStringList {"a", "b"};
    QTest::newRow("lone CR before the seam") << QByteArray("a\rb") << QStringList {"a\rb"};
    QTest::newRow("blank line split between blocks") << QByteArray("a\r\n\r\nb") << QStringList {"a", "b"};
}

void TestReading::lineEndsAcrossReadBlocks()
{
    QFETCH(QByteArray, atTheSeam);
    QFETCH(QStringList, lines);
    const qsizetype seam = 1 << 20;
    const qsizetype crAt = atTheSeam.indexOf('\r');
    const QByteArray filler = QByteArray(seam - crAt - 2 - 1, 'x');
    const QByteArray bytes = filler + "\r\n" + atTheSeam;
    QCOMPARE(bytes.indexOf('\r', filler.size() + 2), seam - 1);
    const QString path = dir.filePath("seam.kvx");
    writeBytes(path, bytes);

    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());

    QCOMPARE(dictionary.lines().toStringList(), QStringList {QString(filler)} + lines);
}

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
