#include "export/dictzip.h"
#include "export/exportdictionary.h"
#include "exportfixture.h"
#include "import/addnewentries.h"
#include "import/prepareimport.h"
#include "store/dictionaryfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ExportFormat)

// The exports of both starter dictionaries as the real readers take them:
// dictzip tests and unpacks the .dict.dz files, sdcv finds every head word
// and the forms of the .syn in the StarDict files, and a dictd server started
// here serves the dictd files. The server is asked about a sample: every so
// many words, the accented ones, and those whose StarDict record straddles a
// dictzip chunk boundary.
class TestExportReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dictzipAccepts_data();
    void dictzipAccepts();
    void sdcvFindsEveryHeadWord_data();
    void sdcvFindsEveryHeadWord();
    void sdcvFindsForms_data();
    void sdcvFindsForms();
    void dictdServesWords_data();
    void dictdServesWords();
    void importGivesBackStarter_data();
    void importGivesBackStarter();

private:
    struct Starter
    {
        QString name; // en-id, id-en
        QString title;
        LineTable table;
        ExportOptions options;
        QList<qsizetype> sample; // table positions
    };

    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr);
    void exportStarter(Starter &starter, Language language);
    QList<QJsonArray> sdcv(const QStringList &words);
    void startServer();

    QTemporaryDir dir;
    QHash<QString, Starter> starters;
    QString serverPort;
    QProcess server;
};

namespace {

QString word(const LineTable &table, qsizetype position)
{
    return table.headWord(position);
}

// The meaning as the starters hold it: one line, its senses after "; ".
QString meaning(const LineTable &table, qsizetype position)
{
    const QString line = table.at(position);
    return line.mid(line.indexOf(u'\t') + 1);
}

// sdcv reads a leading / or | as a kind of search; * and ? make a pattern,
// which still matches the word itself.
bool sdcvTakesLiterally(const QString &word)
{
    return !word.startsWith(u'/') && !word.startsWith(u'|');
}

} // namespace

QByteArray TestExportReaders::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        qWarning("%s did not finish", qPrintable(program));
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

void TestExportReaders::exportStarter(Starter &starter, Language language)
{
    const QByteArray bytes = readAll(QStringLiteral(STARTER_FOLDER "/%1.kvx").arg(starter.name));
    QVERIFY(!bytes.isEmpty());
    starter.table = tableOf(bytes);
    QVERIFY(starter.table.size() > 500);
    starter.title = QStringLiteral("Starter ") + starter.name;
    starter.options.title = starter.title;
    starter.options.language = language;
    if (language == Language::English)
        starter.options.irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());
    const QString starDict = dir.filePath(QStringLiteral("sdcv/dic/") + starter.name);
    const QString dictd = dir.filePath(QStringLiteral("dictd/") + starter.name);
    const Result<ExportSummary> exportedStarDict =
        ExportDictionary(starter.table, ExportFormat::StarDict, starDict, starter.options);
    QVERIFY2(exportedStarDict, why(exportedStarDict).constData());
    const Result<ExportSummary> exportedDictd =
        ExportDictionary(starter.table, ExportFormat::Dictd, dictd, starter.options);
    QVERIFY2(exportedDictd, why(exportedDictd).constData());

    // The StarDict records straddling a chunk boundary, found by their place
    // in the unpacked dict.
    bool ok = false;
    const QByteArray dict = gunzipped(readAll(starDict + ".dict.dz"), &ok);
    QVERIFY(ok);
    QVERIFY2(dict.size() > 2 * DictzipChunkLength, "the starter should span several chunks");
    const QByteArray idx = readAll(starDict + ".idx");
    QSet<QByteArray> straddling;
    for (qsizetype at = 0; at < idx.size();) {
        const qsizetype end = idx.indexOf('\0', at);
        const quint32 offset = bigEndian32(idx, end + 1);
        const quint32 size = bigEndian32(idx, end + 5);
        if (offset / DictzipChunkLength != (offset + size - 1) / DictzipChunkLength)
            straddling.insert(idx.mid(at, end - at));
        at = end + 9;
    }
    QVERIFY(!straddling.isEmpty());

    qsizetype accented = 0;
    for (qsizetype i = 0; i < starter.table.size(); ++i) {
        const QString w = word(starter.table, i);
        const bool isAccented = std::any_of(w.cbegin(), w.cend(), [](QChar c) { return c.unicode() > 0x7F; });
        accented += isAccented;
        if (i % 50 == 0 || (isAccented && accented <= 60) || straddling.contains(w.toUtf8()))
            starter.sample.append(i);
    }
    qInfo("%s: %lld words sampled, %lld accented, %lld straddling a chunk boundary", qPrintable(starter.name),
          qlonglong(starter.sample.size()), qlonglong(accented), qlonglong(straddling.size()));
}

void TestExportReaders::initTestCase()
{
    QVERIFY(dir.isValid());
    // sdcv looks for dictionaries under dic/ of its data folder; dictd, when
    // started as root, reads as a user of its own.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sdcv/dic")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dictd")));
    for (const auto &[name, language] : {std::pair {QStringLiteral("en-id"), Language::English},
                                         std::pair {QStringLiteral("id-en"), Language::Indonesian}}) {
        Starter &starter = starters[name];
        starter.name = name;
        exportStarter(starter, language);
        if (QTest::currentTestFailed())
            return;
    }
    startServer();
}

void TestExportReaders::cleanupTestCase()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(5000);
    }
}

void TestExportReaders::dictzipAccepts_data()
{
    QTest::addColumn<QString>("base");
    for (const QString name : {"en-id", "id-en"}) {
        QTest::newRow(qPrintable("stardict " + name)) << "sdcv/dic/" + name;
        QTest::newRow(qPrintable("dictd " + name)) << "dictd/" + name;
    }
}

void TestExportReaders::dictzipAccepts()
{
    QFETCH(QString, base);
    const QString path = dir.filePath(base + ".dict.dz");
    int exitCode = -1;
    run(QStringLiteral("dictzip"), {QStringLiteral("-t"), path}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QByteArray unpacked =
        run(QStringLiteral("dictzip"), {QStringLiteral("-d"), QStringLiteral("-c"), path}, &exitCode);
    QCOMPARE(exitCode, 0);
    bool ok = false;
    QCOMPARE(unpacked, gunzipped(readAll(path), &ok));
    QVERIFY(!unpacked.isEmpty());
}

// What sdcv finds for each word, asked exactly, in one run: a JSON array a
// word. Its options end at "--", which it reads as a word of its own.
QList<QJsonArray> TestExportReaders::sdcv(const QStringList &words)
{
    int exitCode = -1;
    const QByteArray out = run(
        QStringLiteral("sdcv"),
        QStringList {"-n", "-j", "-e", "-x", "-0", "-1", "--data-dir", dir.filePath("sdcv"), "--"} + words, &exitCode);
    if (exitCode != 0)
        return {};
    QList<QJsonArray> found;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            found.append(QJsonDocument::fromJson(line).array());
    }
    if (found.size() == words.size() + 1)
        found.removeFirst();
    return found;
}

void TestExportReaders::sdcvFindsEveryHeadWord_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("en-id") << "en-id";
    QTest::newRow("id-en") << "id-en";
}

void TestExportReaders::sdcvFindsEveryHeadWord()
{
    QFETCH(QString, name);
    const Starter &starter = starters[name];
    QList<qsizetype> asked;
    for (qsizetype i = 0; i < starter.table.size(); ++i) {
        if (sdcvTakesLiterally(word(starter.table, i)))
            asked.append(i);
    }
    QVERIFY(asked.size() > starter.table.size() - 10);
    constexpr qsizetype Batch = 2000;
    for (qsizetype from = 0; from < asked.size(); from += Batch) {
        const QList<qsizetype> batch = asked.mid(from, Batch);
        QStringList words;
        for (const qsizetype i : batch)
            words.append(word(starter.table, i));
        const QList<QJsonArray> found = sdcv(words);
        QCOMPARE(found.size(), words.size());
        for (qsizetype n = 0; n < batch.size(); ++n) {
            const QString w = words[n];
            // Its senses on lines of their own, after the line break sdcv puts first.
            const bool right = std::any_of(found[n].begin(), found[n].end(), [&](const QJsonValue &value) {
                const QJsonObject entry = value.toObject();
                QString definition = entry.value("definition").toString();
                if (definition.startsWith(u'\n'))
                    definition.remove(0, 1);
                return entry.value("dict").toString() == starter.title && entry.value("word").toString() == w
                    && definition.replace(u'\n', QStringLiteral("; ")) == meaning(starter.table, batch[n]);
            });
            QVERIFY2(right, qPrintable(w + ": " + QJsonDocument(found[n]).toJson(QJsonDocument::Compact)));
        }
    }
}

void TestExportReaders::sdcvFindsForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pairs"); // "form>head word"
    QTest::newRow("en-id") << "en-id" << QStringList {"went>go",      "geese>goose",  "mice>mouse",
                                                      "houses>house", "stopped>stop", "ran>run"};
    QTest::newRow("id-en") << "id-en" << QStringList {"rumahnya>rumah", "dimakan>makan", "ditulis>tulis"};
}

// Forms that are no head words reach, through the .syn, a head word the
// window's own lookup offers: the ones named and every 25th of the .syn. A
// form of several head words ("bathed": bath, bathe) is listed under each,
// and sdcv shows one of them.
void TestExportReaders::sdcvFindsForms()
{
    QFETCH(QString, name);
    QFETCH(QStringList, pairs);
    const Starter &starter = starters[name];
    const QByteArray syn = readAll(dir.filePath(QStringLiteral("sdcv/dic/%1.syn").arg(name)));
    const QByteArray idx = readAll(dir.filePath(QStringLiteral("sdcv/dic/%1.idx").arg(name)));
    QStringList headWords;
    for (qsizetype at = 0; at < idx.size(); at = idx.indexOf('\0', at) + 9)
        headWords.append(QString::fromUtf8(idx.mid(at, idx.indexOf('\0', at) - at)));
    QMultiHash<QString, QString> listed;
    qsizetype n = 0;
    for (qsizetype at = 0; at < syn.size(); ++n) {
        const qsizetype end = syn.indexOf('\0', at);
        const QString form = QString::fromUtf8(syn.mid(at, end - at));
        const QString headWord = headWords.value(bigEndian32(syn, end + 1));
        listed.insert(form, headWord);
        if (n % 25 == 0)
            pairs.append(form + '>' + headWord);
        at = end + 5;
    }
    QVERIFY2(n > starter.table.size(), "the .syn should list several forms a head word");

    QStringList forms;
    for (const QString &pair : std::as_const(pairs))
        forms.append(pair.section(u'>', 0, 0));
    const QList<QJsonArray> found = sdcv(forms);
    QCOMPARE(found.size(), forms.size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        QVERIFY2(starter.table.findExact(forms[i]) < 0, qPrintable(forms[i] + " is a head word"));
        QVERIFY2(listed.contains(forms[i], pairs[i].section(u'>', 1)), qPrintable(pairs[i] + " is not in the .syn"));
        const bool reached = std::any_of(found[i].begin(), found[i].end(), [&](const QJsonValue &value) {
            return listed.contains(forms[i], value.toObject().value("word").toString());
        });
        QVERIFY2(reached, qPrintable(pairs[i] + ": " + QJsonDocument(found[i]).toJson(QJsonDocument::Compact)));
    }
}

void TestExportReaders::startServer()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    serverPort = QString::number(probe.serverPort());
    probe.close();

    const QString config = dir.filePath("dictd.conf");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString name : {"en-id", "id-en"}) {
        const QByteArray base = dir.filePath("dictd/" + name).toUtf8();
        file.write("database " + name.toUtf8() + " {\n  data \"" + base + ".dict.dz\"\n  index \"" + base
                   + ".index\"\n}\n");
    }
    file.close();
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("dictd"),
                 {"--config", config, "--listen", "127.0.0.1", "--port", serverPort, "-d", "nodetach", "--pid-file",
                  dir.filePath("dictd.pid"), "--locale", "C.UTF-8"});
    QVERIFY(server.waitForStarted());
    QDeadlineTimer deadline(10000);
    bool listening = false;
    while (!listening && !deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, serverPort.toUShort());
        listening = socket.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    QVERIFY(listening);
}

void TestExportReaders::dictdServesWords_data()
{
    sdcvFindsEveryHeadWord_data();
}

void TestExportReaders::dictdServesWords()
{
    QFETCH(QString, name);
    const Starter &starter = starters[name];
    int exitCode = -1;
    const QByteArray about = run(QStringLiteral("dict"), {"-h", "127.0.0.1", "-p", serverPort, "-D"}, &exitCode);
    QVERIFY2(about.contains(starter.title.toUtf8()), about.constData());
    const QStringList client {"-h", "127.0.0.1", "-p", serverPort, "-d", name};
    for (const qsizetype i : std::as_const(starter.sample)) {
        const QString w = word(starter.table, i);
        const QByteArray out = run(QStringLiteral("dict"), client + QStringList {"--", w}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(w + ": " + QString::fromUtf8(out)));
        // After the line naming the database: the head word, then its meaning.
        QStringList lines;
        for (const QString &line : QString::fromUtf8(out).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        QVERIFY2(lines.size() >= 3 && lines[1].startsWith("From " + starter.title), qPrintable(lines.join(u'\n')));
        QCOMPARE(lines[2], w);
        QCOMPARE(lines.mid(3).join(QStringLiteral("; ")), meaning(starter.table, i));
    }
}

void TestExportReaders::importGivesBackStarter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("source");
    for (const QString name : {"en-id", "id-en"}) {
        QTest::newRow(qPrintable(name + " stardict")) << name << ExportFormat::StarDict << ".ifo";
        QTest::newRow(qPrintable(name + " dictd")) << name << ExportFormat::Dictd << ".index";
        QTest::newRow(qPrintable(name + " tsv")) << name << ExportFormat::Tsv << ".tsv";
    }
}

// The starter, in order and lower-case, with each meaning as the import
// writes it: its translations distinct, as the import makes them (a few
// starter lines repeat one: "aim, ready, aim, fire"). Exported and imported
// again it comes back byte for byte, the .syn's forms leaving no entries of
// their own.
void TestExportReaders::importGivesBackStarter()
{
    QFETCH(QString, name);
    QFETCH(ExportFormat, format);
    QFETCH(QString, source);
    const Starter &starter = starters[name];
    QByteArray bytes;
    for (qsizetype i = 0; i < starter.table.size(); ++i) {
        const QStringList translations =
            meaning(starter.table, i).section(QStringLiteral("; "), 0, 0).split(QStringLiteral(", "));
        if (QSet<QString>(translations.cbegin(), translations.cend()).size() == translations.size())
            bytes += starter.table.headWordBytes(i).toByteArray() + "\t" + starter.table.meaningBytes(i).toByteArray()
                + "\r\n";
    }
    const LineTable table = tableOf(bytes);
    QVERIFY(table.size() > starter.table.size() - 10);
    const QString output = dir.filePath(QStringLiteral("again-%1-%2").arg(name).arg(int(format)));
    const Result<ExportSummary> exported = ExportDictionary(table, format, output, starter.options);
    QVERIFY2(exported, why(exported).constData());
    const Result<PreparedImport> prepared = PrepareImport({output + source}, false);
    QVERIFY2(prepared, why(prepared).constData());
    DictionaryFile back;
    QVERIFY(back.ReadDictionaryFile(output + ".kvx"));
    const Result<NewEntries> added = AddNewEntries(back, *prepared);
    QVERIFY2(added, why(added).constData());
    QCOMPARE(back.lines().size(), table.size());
    const QByteArrayView expected = table.bytes();
    const QByteArrayView got = back.lines().bytes();
    if (got != expected) {
        for (qsizetype i = 0; i < table.size(); ++i)
            QCOMPARE(back.lines().at(i), table.at(i));
    }
    QVERIFY(got == expected);
}

QTEST_GUILESS_MAIN(TestExportReaders)
#include "tst_exportreaders.moc"
