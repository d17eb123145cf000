#include "fixture.h"
#include "import/prepareimport.h"
#include "importfixture.h"
#include "store/windows1252.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A StarDict source whose articles are one plain-text field each is read
// record by record, its plain records made lines straight from the bytes.
// The same records written with a type before each field, beside a synonym
// file, are read together and take the general way; both must give the same
// entries and counts.
class TestPlainRecords : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheGeneralWay_data();
    void sameAsTheGeneralWay();

private:
    QStringList write(const QString &name, const QList<QList<Record>> &sources, bool typed);

    QTemporaryDir dir;
};

QStringList TestPlainRecords::write(const QString &name, const QList<QList<Record>> &sources, bool typed)
{
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    QStringList paths;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QList<Record> records = sources[i];
        StarDictShape shape;
        if (typed) {
            shape.sameTypeSequence.clear();
            for (Record &record : records)
                record.second = 'm' + record.second + '\0';
        }
        const QString source = QStringLiteral("s%1").arg(i);
        SourceFiles files = starDictSource(source, records, shape);
        if (typed) {
            // A synonym file, even an empty one, has the records read together.
            files[source + ".ifo"] += "synwordcount=0\n";
            files.insert(source + ".syn", QByteArray());
        }
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeBytes(folder + '/' + file.key(), file.value());
        paths.append(folder + '/' + source + ".ifo");
    }
    return paths;
}

void TestPlainRecords::sameAsTheGeneralWay_data()
{
    QTest::addColumn<QList<QList<Record>>>("sources");

    const auto one = [](const QByteArray &word, const QByteArray &text) {
        return QList<QList<Record>> {{{word, text}}};
    };
    QTest::newRow("plain words and meanings")
        << QList<QList<Record>> {{{"apple", "apel"}, {"bank", "tepi sungai, bank"}}};
    QTest::newRow("capitals in head words") << one("Apple Pie", "Kue Apel");
    QTest::newRow("two spaces in a head word") << one("ice  cream", "es krim");
    QTest::newRow("a space before a head word") << one(" ice", "es");
    QTest::newRow("a tab in a head word") << one("ice\tcream", "es krim");
    QTest::newRow("an empty head word") << one("", "kosong");
    QTest::newRow("a head word of spaces") << one("   ", "kosong");
    QTest::newRow("an empty meaning") << one("kosong", "");
    QTest::newRow("a meaning of a space") << one("kosong", " ");
    QTest::newRow("two spaces in a meaning") << one("a", "b  c");
    QTest::newRow("a space after a meaning") << one("a", "b ");
    QTest::newRow("a line break in a meaning") << one("a", "b\nc");
    QTest::newRow("a CR LF in a meaning") << one("a", "b\r\nc");
    QTest::newRow("translations after commas") << one("a", "b, c, d");
    QTest::newRow("a comma without a space") << one("a", "b,c");
    QTest::newRow("a space before a comma") << one("a", "b , c");
    QTest::newRow("a comma at the end") << one("a", "b, c,");
    QTest::newRow("a comma after one translation") << one("a", "b,");
    QTest::newRow("a space and a comma after one translation") << one("a", "b ,");
    QTest::newRow("a meaning of a comma") << one("a", ",");
    QTest::newRow("a space and a comma at the end") << one("a", "b, c ,");
    QTest::newRow("two commas at the end") << one("a", "b, c,,");
    QTest::newRow("a translation twice before a comma at the end") << one("a", "b, c, b,");
    QTest::newRow("a comma at the start") << one("a", ", b");
    QTest::newRow("two commas") << one("a", "b, , c");
    QTest::newRow("a translation twice") << one("a", "b, c, b");
    QTest::newRow("a translation inside another") << one("a", "bc, b, c");
    QTest::newRow("a semicolon") << one("a", "b; c");
    QTest::newRow("brackets") << one("a", "(b) c, [d] e");
    QTest::newRow("a no-break space") << one("a",
                                             "b\xC2\xA0"
                                             "c");
    QTest::newRow("a next-line control") << one("a",
                                                "b\xC2\x85"
                                                "c");
    QTest::newRow("a euro sign and a dash") << one("euro\xE2\x82\xAC", "b \xE2\x80\x93 c \xE2\x82\xAC");
    QTest::newRow("a character Windows-1252 lacks") << one("\xC5\x9F"
                                                           "a",
                                                           "\xC5\x9F"
                                                           "a \xE4\xB8\xAD");
    QTest::newRow("a cut-off UTF-8 sequence") << one("a", "b\xC3");
    QTest::newRow("an overlong UTF-8 space") << one("a",
                                                    "b\xC0\xA0"
                                                    "c");
    QTest::newRow("markup in a plain field") << one("a", "<b>b</b> &amp; c");
    // Long texts are looked at sixteen bytes at a time, the last few in the
    // sixteen that end them.
    QTest::newRow("a long head word with capitals") << one("The Quick Brown Fox Jumps Over", "rubah cokelat melompat");
    QTest::newRow("two spaces across sixteen bytes") << one("a", "abcdefghijklmno  pqrstuvwxyz");
    QTest::newRow("two spaces in the last bytes of a long meaning") << one("a", "abcdefghijklmnopqrstu  v");
    QTest::newRow("commas in a long meaning") << one("a", "tepi sungai, bank, tempat menyimpan uang, gudang");
    QTest::newRow("a translation twice in a long meaning") << one("a", "tempat menyimpan, bank, tempat menyimpan");
    QTest::newRow("a comma at the end of a long meaning") << one("a", "tempat menyimpan uang, bank,");
    QTest::newRow("a bracket after sixteen bytes") << one("a", "tempat menyimpan uang (bank)");
    QTest::newRow("a semicolon in the last bytes of a long meaning") << one("a", "tempat menyimpan uang; bank");
    QTest::newRow("a control after sixteen bytes") << one("a", "abcdefghijklmnopq\tr");
    QTest::newRow("a delete after sixteen bytes") << one("abcdefghijklmnopq\x7Fr", "abcdefghijklmnopq\x7Fr");
    QTest::newRow("Latin-1 letters among long texts")
        << one("Abcdefghijklmnop\xC3\x89tude Zebra", "abcdefghijklmnop\xC3\xA9tude, Zebra qrstuvwxyz");
    QTest::newRow("Latin-1 capitals and a times sign in a long head word")
        << one("ABCDEFGHIJKLMNOP\xC3\x89\xC3\x96 \xC3\x97X", "abc");
    QTest::newRow("two spaces after a Latin-1 letter in a long meaning") << one("a", "abcdefghijklmnop\xC3\xA9  q");
    QTest::newRow("a space after a Latin-1 letter, then one sixteen bytes on")
        << one("a", "abcdefghijklmn\xC3\xA9 opqrstuvwxyz abcdefghijklmnop");
    QTest::newRow("a no-break space after sixteen bytes") << one("a", "abcdefghijklmnopq\xC2\xA0r");
    QTest::newRow("a next-line control after a Latin-1 letter") << one("a", "abcdefghijklmnop\xC3\xA9\xC2\x85r");
    QTest::newRow("a cut-off UTF-8 sequence at the end of a long meaning") << one("a", "abcdefghijklmnopq\xC3");
    QTest::newRow("a lead byte before a space in a long meaning") << one("a", "abcdefghijklmnopq\xC3 r");
    QTest::newRow("commas without spaces and a repeat in a long meaning")
        << one("a", "tepi sungai,bank , tempat,tepi sungai,, b\xC3\xA9,");
    QTest::newRow("commas and spaces only") << one("a", ", ,");
    QList<Record> everyLength;
    for (qsizetype n = 1; n <= 17; ++n)
        everyLength.append({QByteArray("Abcdefghijklmnopq").first(n), QByteArray("b,c def g  h i, jk").first(n)});
    QTest::newRow("texts of every length up to seventeen bytes") << QList<QList<Record>> {everyLength};
    QTest::newRow("plain records between others keep their order")
        << QList<QList<Record>> {{{"a", "x"}, {"b", "(y) z"}, {"c", "w"}, {"d", "v;u"}, {"e", "t"}}};
    QTest::newRow("head words out of order") << QList<QList<Record>> {{{"b", "y"}, {"a", "x"}, {"c", "z"}}};
    QTest::newRow("one head word in two letter cases")
        << QList<QList<Record>> {{{"Bank", "bank"}, {"bank", "tepi sungai"}, {"cat", "kucing"}}};
    QTest::newRow("a head word a general record repeats") << QList<QList<Record>> {{{"a", "x"}, {"a ", "y"}}};
    QTest::newRow("a later source repeats head words")
        << QList<QList<Record>> {{{"a", "x"}, {"b", "y"}}, {{"B", "z"}, {"c", "w"}}};
    QTest::newRow("a euro sign after a Latin-1 letter: in order as characters, not as bytes")
        << QList<QList<Record>> {{{"a\xC3\xA9", "x"}, {"a\xE2\x82\xAC", "y"}, {"b", "z"}}};
    QTest::newRow("characters dropped from a repeated head word are not counted")
        << QList<QList<Record>> {{{"a", "x"}}, {{"a", "y \xE4\xB8\xAD"}, {"b", "z \xE4\xB8\xAD"}}};
    QTest::newRow("an unrepresentable head word in two sources counts twice")
        << QList<QList<Record>> {{{"\xC5\x9F", "x"}, {"t", "y"}}, {{"\xC5\x9F", "z"}}};
    QTest::newRow("a later source comes first in order")
        << QList<QList<Record>> {{{"m", "x"}, {"n", "y"}}, {{"a", "z"}, {"m", "w"}}};

    // Every character up to U+00FF, as a head word in both letter cases and
    // in a meaning, short and long.
    for (uint c = 1; c < 0x100; ++c) {
        const QByteArray utf8 = QString(QChar(c)).toUtf8();
        const QByteArray upper = QString(QChar(c)).toUpper().toUtf8();
        QTest::addRow("U+%04X", c) << QList<QList<Record>> {
            {{"a" + utf8 + "b", "c" + utf8 + "d, e"},
             {"b" + upper, utf8},
             {"c Long Head Word " + upper + " Here", "a long meaning " + utf8 + " here, f"}}};
    }
}

void TestPlainRecords::sameAsTheGeneralWay()
{
    QFETCH(QList<QList<Record>>, sources);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');

    const Result<PreparedImport> plain = PrepareImport(write(name + "-plain", sources, false), false);
    const Result<PreparedImport> general = PrepareImport(write(name + "-typed", sources, true), false);

    QCOMPARE(plain.has_value(), general.has_value());
    if (!general) {
        QCOMPARE(plain.error().outcome, general.error().outcome);
        QCOMPARE(plain.error().detail, general.error().detail);
        return;
    }
    const PreparedImport &fast = *plain;
    const PreparedImport &slow = *general;
    QStringList fastLines;
    QStringList slowLines;
    for (qsizetype i = 0; i < fast.entries.size(); ++i)
        fastLines.append(DecodeWindows1252(fast.entries.line(i)));
    for (qsizetype i = 0; i < slow.entries.size(); ++i)
        slowLines.append(DecodeWindows1252(slow.entries.line(i)));
    QCOMPARE(fastLines, slowLines);
    QCOMPARE(fast.duplicates, slow.duplicates);
    QCOMPARE(fast.unrepresentableEntries, slow.unrepresentableEntries);
    QCOMPARE(fast.droppedCharacters, slow.droppedCharacters);
}

QTEST_GUILESS_MAIN(TestPlainRecords)
#include "tst_plainrecords.moc"
