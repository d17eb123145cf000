#include "export/dictzip.h"
#include "export/exportdictionary.h"
#include "export/exportentries.h"
#include "exportfixture.h"
#include "import/addnewentries.h"
#include "import/prepareimport.h"
#include "store/dictionaryfile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ExportFormat)

// The export's files as its readers take them: the dictzip layout chunk by
// chunk, each format's order of head words, what a failure leaves behind,
// and the program's own import giving back the file exported.
class TestExporting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dictzipChunksInflateAlone_data();
    void dictzipChunksInflateAlone();
    void starDictFiles();
    void starDictSynonyms_data();
    void starDictSynonyms();
    void dictdIndex();
    void tsvJoinsMeaningLines();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void roundTrip_data();
    void roundTrip();

private:
    QStringList namesInFolder() const;

    QTemporaryDir dir;
    QString output;
};

namespace {

// Lines in order, lower-case head words, meanings as the import writes
// them, accented letters among them (Windows-1252 bytes).
const QByteArray importedFile = "anak\tchild, kid\r\n"
                                "caf\xE9\tkafe, warung kopi\r\n"
                                "cr\xE8me\tkrim; saus putih\r\n"
                                "d\xE9j\xE0 vu\tperasaan pernah mengalami\r\n"
                                "na\xEFve\tnaif, polos\r\n"
                                "zebra\tkuda belang (hewan)\r\n";

QStringList words(const QByteArray &lines)
{
    QStringList out;
    for (const QByteArray &line : lines.split('\n')) {
        if (!line.isEmpty())
            out.append(QString::fromUtf8(line.left(line.indexOf('\t'))));
    }
    return out;
}

QStringList starDictWords(const QByteArray &idx)
{
    QStringList out;
    for (qsizetype at = 0; at < idx.size();) {
        const qsizetype end = idx.indexOf('\0', at);
        out.append(QString::fromUtf8(idx.mid(at, end - at)));
        at = end + 9;
    }
    return out;
}

const char *formatName(ExportFormat format)
{
    return format == ExportFormat::StarDict ? "stardict" : format == ExportFormat::Dictd ? "dictd" : "tsv";
}

} // namespace

void TestExporting::init()
{
    QVERIFY(dir.isValid());
    for (const QString &name : namesInFolder())
        QVERIFY(QFile::remove(dir.filePath(name)));
    output = dir.filePath(QStringLiteral("out"));
}

QStringList TestExporting::namesInFolder() const
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestExporting::dictzipChunksInflateAlone_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("random");
    QTest::newRow("empty") << qsizetype(0) << false;
    QTest::newRow("one byte") << qsizetype(1) << false;
    QTest::newRow("one chunk exactly") << DictzipChunkLength << false;
    QTest::newRow("one past a chunk") << DictzipChunkLength + 1 << false;
    // Bytes that do not compress make chunks larger than their input.
    QTest::newRow("three chunks that do not compress") << 3 * DictzipChunkLength - 7 << true;
}

void TestExporting::dictzipChunksInflateAlone()
{
    QFETCH(qsizetype, size);
    QFETCH(bool, random);
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        data[i] = random ? char(QRandomGenerator::global()->generate()) : char('a' + i % 23);
    const Result<QByteArray> zipped = Dictzip(data, QStringLiteral("x.dz"));
    QVERIFY(zipped);
    const QByteArray &gz = *zipped;

    QCOMPARE(gz.first(4), QByteArray("\x1F\x8B\x08\x04", 4));
    const qsizetype xlen = littleEndian16(gz, 10);
    QCOMPARE(gz.mid(12, 2), QByteArray("RA"));
    QCOMPARE(littleEndian16(gz, 14), xlen - 4);
    QCOMPARE(littleEndian16(gz, 16), 1u); // version
    QCOMPARE(qsizetype(littleEndian16(gz, 18)), DictzipChunkLength);
    const qsizetype chunks = littleEndian16(gz, 20);
    QCOMPARE(chunks, (size + DictzipChunkLength - 1) / DictzipChunkLength);
    QCOMPARE(xlen, 10 + 2 * chunks);

    // Each chunk alone, from a fresh inflater, as a reader seeking into it does.
    qsizetype at = 12 + xlen;
    QByteArray joined;
    for (qsizetype c = 0; c < chunks; ++c) {
        const qsizetype compressed = littleEndian16(gz, 22 + 2 * c);
        z_stream stream {};
        inflateInit2(&stream, -MAX_WBITS);
        QByteArray piece(DictzipChunkLength, '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.constData() + at));
        stream.avail_in = uInt(compressed);
        stream.next_out = reinterpret_cast<Bytef *>(piece.data());
        stream.avail_out = uInt(piece.size());
        const int status = inflate(&stream, Z_SYNC_FLUSH);
        QVERIFY2(status == Z_OK, qPrintable(QStringLiteral("chunk %1").arg(c)));
        QCOMPARE(stream.avail_in, 0u);
        piece.truncate(piece.size() - stream.avail_out);
        QCOMPARE(piece.size(), std::min(DictzipChunkLength, size - c * DictzipChunkLength));
        inflateEnd(&stream);
        joined += piece;
        at += compressed;
    }
    QCOMPARE(joined, data);

    bool ok = false;
    QCOMPARE(gunzipped(gz, &ok), data);
    QVERIFY(ok);
}

void TestExporting::starDictFiles()
{
    // Ties in ASCII case go by bytes; bytes above ASCII are not folded.
    const QByteArray file = "Zebra\tz; kuda (belang; liar); hewan\r\n\xC9"
                            "clair\tE\r\napple\ta1\tsecond line\r\nApple\tA\r\n\xE9"
                            "clair\te\r\n"
                            "eclair\tx\r\nant\r\n\tno word\r\n";
    ExportOptions options;
    options.title = QStringLiteral("Kamus\nsaya");
    options.description = QStringLiteral("Dari\tsaya");
    const Result<ExportSummary> summary = ExportDictionary(tableOf(file), ExportFormat::StarDict, output, options);
    QVERIFY2(summary, why(summary).constData());
    QCOMPARE(summary->entries, 7);
    QCOMPARE(summary->leftOut, 1);
    QCOMPARE(namesInFolder(), QStringList({"out.dict.dz", "out.idx", "out.ifo", "out.syn"}));

    const QByteArray idx = readAll(output + ".idx");
    QCOMPARE(starDictWords(idx), QStringList({"ant", "Apple", "apple", "eclair", "Zebra", "Éclair", "éclair"}));
    bool ok = false;
    const QByteArray dict = gunzipped(readAll(output + ".dict.dz"), &ok);
    QVERIFY(ok);
    const auto record = [&](int position) {
        qsizetype at = 0;
        for (int n = 0; n < position; ++n)
            at = idx.indexOf('\0', at) + 9;
        const qsizetype end = idx.indexOf('\0', at);
        return dict.mid(bigEndian32(idx, end + 1), bigEndian32(idx, end + 5));
    };
    // A TAB is a line break, and so is "; " outside brackets.
    QCOMPARE(record(2), QByteArray("a1\nsecond line"));
    QCOMPARE(record(4), QByteArray("z\nkuda (belang; liar)\nhewan"));

    const QByteArray ifo = readAll(output + ".ifo");
    QVERIFY(ifo.startsWith("StarDict's dict ifo file\nversion=3.0.0\n"));
    for (const QByteArray &line :
         {QByteArray("bookname=Kamus saya"), QByteArray("wordcount=7"), "idxfilesize=" + QByteArray::number(idx.size()),
          QByteArray("sametypesequence=m"), QByteArray("description=Dari saya")})
        QVERIFY2(ifo.split('\n').contains(line), line.constData());
}

void TestExporting::starDictSynonyms_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("listed"); // "form>head word"
    QTest::addColumn<QStringList>("unlisted"); // forms

    QTest::newRow("English") << Language::English
                             << QByteArray(
                                    "walked\tberjalan (lampau)\r\nbox\tkotak\r\ngo\tpergi\r\nGoing\tkepergian\r\n"
                                    "walk\tberjalan\r\n")
                             << QStringList {"boxes>box", "went>go", "gone>go", "goes>go", "walks>walk", "walking>walk"}
                             // Head words themselves, whatever their case.
                             << QStringList {"going", "walked"};
    QTest::newRow("Indonesian") << Language::Indonesian
                                << QByteArray("rumah\thouse\r\nmembaca\tto read\r\nbaca\tread\r\nbom\tbomb\r\n")
                                << QStringList {"dibaca>baca",    "pembaca>baca",      "bacaan>baca",
                                                "rumahnya>rumah", "rumah-rumah>rumah", "mengebom>bom"}
                                << QStringList {"membaca", "went", "walks"};
}

// The .syn lists the forms the lookup leads to a head word, each pointing at
// its head word's place in the .idx, in the .idx's own order.
void TestExporting::starDictSynonyms()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unlisted);
    ExportOptions options;
    options.language = language;
    options.irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());
    const Result<ExportSummary> summary = ExportDictionary(tableOf(file), ExportFormat::StarDict, output, options);
    QVERIFY2(summary, why(summary).constData());

    const QStringList headWords = starDictWords(readAll(output + ".idx"));
    const QByteArray syn = readAll(output + ".syn");
    QStringList pairs;
    QByteArray previous;
    for (qsizetype at = 0; at < syn.size();) {
        const qsizetype end = syn.indexOf('\0', at);
        QVERIFY(end >= 0 && end + 5 <= syn.size());
        const QByteArray form = syn.mid(at, end - at);
        QVERIFY2(previous.isEmpty() || !StarDictOrder(form, previous), form.constData());
        previous = form;
        const quint32 target = bigEndian32(syn, end + 1);
        QVERIFY(target < quint32(headWords.size()));
        pairs.append(QString::fromUtf8(form) + '>' + headWords[target]);
        at = end + 5;
    }
    for (const QString &pair : std::as_const(listed))
        QVERIFY2(pairs.contains(pair), qPrintable(pair));
    for (const QString &form : std::as_const(unlisted))
        QVERIFY2(std::none_of(pairs.cbegin(), pairs.cend(), [&](const QString &p) { return p.startsWith(form + '>'); }),
                 qPrintable(form));
    QVERIFY(readAll(output + ".ifo").split('\n').contains("synwordcount=" + QByteArray::number(pairs.size())));
}

void TestExporting::dictdIndex()
{
    const QByteArray file = "zebra\tkuda belang; hewan\r\n\xC9"
                            "clair\tE\r\n\xE9"
                            "clair\te\r\nEclair\tx\r\napple\tapel\tbuah\r\n";
    ExportOptions options;
    options.title = QStringLiteral("Kamus");
    options.url = QStringLiteral("https://example.org/");
    const Result<ExportSummary> summary = ExportDictionary(tableOf(file), ExportFormat::Dictd, output, options);
    QVERIFY2(summary, why(summary).constData());
    QCOMPARE(namesInFolder(), QStringList({"out.dict.dz", "out.index"}));
    const QByteArray index = readAll(output + ".index");
    // Case folded over every character, then bytes.
    QCOMPARE(words(index),
             QStringList({"00-database-allchars", "00-database-info", "00-database-short", "00-database-url",
                          "00-database-utf8", "apple", "Eclair", "zebra", "Éclair", "éclair"}));
    bool ok = false;
    const QByteArray dict = gunzipped(readAll(output + ".dict.dz"), &ok);
    QVERIFY(ok);
    const auto text = [&](const QByteArray &word) {
        static const QByteArray digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const auto number = [](const QByteArray &b64) {
            qint64 value = 0;
            for (const char c : b64)
                value = value * 64 + digits.indexOf(c);
            return value;
        };
        for (const QByteArray &line : index.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 3 && fields[0] == word)
                return dict.mid(number(fields[1]), number(fields[2]));
        }
        return QByteArray();
    };
    QCOMPARE(text("apple"), QByteArray("apple\n   apel\n   buah\n"));
    QCOMPARE(text("zebra"), QByteArray("zebra\n   kuda belang\n   hewan\n"));
    QCOMPARE(text("\xC3\x89"
                  "clair"),
             QByteArray("\xC3\x89"
                        "clair\n   E\n"));
    QCOMPARE(text("00-database-short"), QByteArray("Kamus\n"));
    QCOMPARE(text("00-database-url"), QByteArray("https://example.org/\n"));
}

void TestExporting::tsvJoinsMeaningLines()
{
    const QByteArray file = "caf\xE9\tkafe\tsebuah warung\r\nlone\tline\nbreak\r\ninch\t2,5 cm (1\")\r\n";
    QVERIFY(ExportDictionary(tableOf(file), ExportFormat::Tsv, output, {}));
    QCOMPARE(namesInFolder(), QStringList({"out.tsv"}));
    // Only a field with a quote goes in quotes, as a spreadsheet writes it.
    QCOMPARE(readAll(output + ".tsv"),
             QByteArray("caf\xC3\xA9\tkafe; sebuah warung\nlone\tline; break\ninch\t\"2,5 cm (1\"\")\"\n"));
}

void TestExporting::failureLeavesNothing_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("where"); // OUTPUT under the temporary folder
    QTest::addColumn<QString>("takenByFolder"); // a name a folder already holds
    QTest::addColumn<double>("cancelAt"); // the share of the work done; never when negative
    QTest::addColumn<QString>("named"); // the file the failure names
    QTest::addColumn<Failure::Outcome>("outcome");

    const QByteArray small = "apple\tapel\r\n";
    QByteArray large;
    for (int i = 0; i < 20000; ++i)
        large.append("word")
            .append(QByteArray::number(i))
            .append("\tmeaning ")
            .append(QByteArray::number(i * 7))
            .append("\r\n");
    QTest::newRow("no folder") << ExportFormat::StarDict << small << "missing/out"
                               << "" << -1.0 << "missing" << Failure::Outcome::Failed;
    QTest::newRow("folder is a file") << ExportFormat::Tsv << small << "afile/out"
                                      << "afile" << -1.0 << "afile" << Failure::Outcome::Failed;
    // The .ifo is renamed before the .idx fails, and must go again.
    QTest::newRow("last name taken") << ExportFormat::StarDict << small << "out"
                                     << "out.dict.dz" << -1.0 << "out.dict.dz" << Failure::Outcome::Failed;
    QTest::newRow("dictd name taken") << ExportFormat::Dictd << small << "out"
                                      << "out.dict.dz" << -1.0 << "out.dict.dz" << Failure::Outcome::Failed;
    QTest::newRow("head word too long") << ExportFormat::StarDict << QByteArray(300, 'w') + "\tx\r\n"
                                        << "out"
                                        << "" << -1.0 << "out.idx" << Failure::Outcome::BadInput;
    QTest::newRow("cancelled at once") << ExportFormat::Dictd << small << "out"
                                       << "" << 0.0 << "" << Failure::Outcome::Cancelled;
    // Past reading the entries, while compressing and finding the forms.
    QTest::newRow("cancelled while compressing") << ExportFormat::StarDict << large << "out"
                                                 << "" << 0.5 << "" << Failure::Outcome::Cancelled;
}

void TestExporting::failureLeavesNothing()
{
    QFETCH(ExportFormat, format);
    QFETCH(QByteArray, file);
    QFETCH(QString, where);
    QFETCH(QString, takenByFolder);
    QFETCH(double, cancelAt);
    QFETCH(QString, named);
    QFETCH(Failure::Outcome, outcome);
    if (takenByFolder == "afile") {
        QFile plain(dir.filePath("afile"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else if (!takenByFolder.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(takenByFolder));
    }
    const QStringList before = namesInFolder();
    const Progress progress = [cancelAt](qint64 done, qint64 total) {
        return cancelAt < 0 || double(done) < cancelAt * double(total);
    };
    const Result<ExportSummary> summary = ExportDictionary(tableOf(file), format, dir.filePath(where), {}, progress);
    QVERIFY(!summary);
    QCOMPARE(summary.error().outcome, outcome);
    if (!named.isEmpty())
        QCOMPARE(summary.error().path, dir.filePath(named));
    QCOMPARE(namesInFolder(), before);
    if (!takenByFolder.isEmpty() && takenByFolder != "afile")
        QVERIFY(QDir(dir.path()).rmdir(takenByFolder));
    QFile::remove(dir.filePath("afile"));
}

void TestExporting::roundTrip_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("source");
    QTest::newRow("stardict") << ExportFormat::StarDict << ".ifo";
    QTest::newRow("dictd") << ExportFormat::Dictd << ".index";
    QTest::newRow("tsv") << ExportFormat::Tsv << ".tsv";
}

void TestExporting::roundTrip()
{
    QFETCH(ExportFormat, format);
    QFETCH(QString, source);
    const Result<ExportSummary> summary = ExportDictionary(tableOf(importedFile), format, output, {});
    QVERIFY2(summary, why(summary).constData());

    const Result<PreparedImport> prepared = PrepareImport({output + source}, false);
    QVERIFY2(prepared, why(prepared).constData());
    DictionaryFile back;
    QVERIFY(back.ReadDictionaryFile(dir.filePath(QStringLiteral("back-%1.kvx").arg(formatName(format)))));
    const Result<NewEntries> added = AddNewEntries(back, *prepared);
    QVERIFY2(added, why(added).constData());
    QCOMPARE(back.lines().bytes().toByteArray(), importedFile);
}

QTEST_GUILESS_MAIN(TestExporting)
#include "tst_exporting.moc"
