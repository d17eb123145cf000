#include "fixture.h"
#include "store/dictionaryfile.h"
#include "store/windows1252.h"

#include <QTemporaryDir>
#include <QTest>

class TestWindows1252 : public QObject
{
    Q_OBJECT

    DictionaryFile dictionary;

private slots:
    void everyByteSurvivesReadAndRewrite();
    void decodesTheDefinedHighBytes_data();
    void decodesTheDefinedHighBytes();
    void refusesCharactersWithoutAByte_data();
    void refusesCharactersWithoutAByte();

private:
    QTemporaryDir dir;
};

void TestWindows1252::everyByteSurvivesReadAndRewrite()
{
    QByteArray line;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n') // keeps the line one line; a lone LF is tested in the reader
            line += char(byte);
    }
    const QByteArray bytes = "a\t1\r\n" + line + "\r\n";
    const QString path = dir.filePath("all-bytes.kvx");
    writeBytes(path, bytes);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());
    QCOMPARE(dictionary.lines().size(), 2);

    QVERIFY(dictionary.RemoveEntry(0).has_value());

    QCOMPARE(readBytes(path), line + "\r\n");
}

void TestWindows1252::decodesTheDefinedHighBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("euro sign") << QByteArray("\x80") << QString(QChar(0x20AC));
    QTest::newRow("curly quotes") << QByteArray("\x93\x94") << QString::fromUtf8("\xE2\x80\x9C\xE2\x80\x9D");
    QTest::newRow("undefined byte maps to the control of the same value")
        << QByteArray("\x81\x9D") << QString(QChar(0x81)) + QChar(0x9D);
    QTest::newRow("Latin-1 letters") << QByteArray("\xE9\xFF") << QString::fromUtf8("\xC3\xA9\xC3\xBF");
}

void TestWindows1252::decodesTheDefinedHighBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeWindows1252(bytes), text);
    QByteArray encoded;
    QVERIFY(AppendWindows1252(text, encoded));
    QCOMPARE(encoded, bytes);
}

void TestWindows1252::refusesCharactersWithoutAByte_data()
{
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("code");

    QTest::newRow("a letter beyond Latin-1") << QString::fromUtf8("ka\xC4\x9F") << "U+011F";
    QTest::newRow("a C1 control that 0x80 does not stand for") << QString(QChar(0x80)) << "U+0080";
    QTest::newRow("an emoji") << QString::fromUtf8("\xF0\x9F\x98\x80") << "U+1F600";
}

void TestWindows1252::refusesCharactersWithoutAByte()
{
    QFETCH(QString, meaning);
    QFETCH(QString, code);
    const QString path = dir.filePath("refuse.kvx");
    const QByteArray bytes = "a\t1\r\n";
    writeBytes(path, bytes);
    QVERIFY(dictionary.ReadDictionaryFile(path).has_value());

    const Result<qsizetype> status = dictionary.InsertEntry("b", meaning);

    QVERIFY(!status.has_value());
    QCOMPARE(status.error().path, path);
    QVERIFY2(status.error().detail.contains(code), qPrintable(reasonOf(status)));
    QCOMPARE(readBytes(path), bytes);
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
