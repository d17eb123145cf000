#include "addnewentries.h"
#include "dictionaryfile.h"
#include "dictzip.h"
#include "exportdictionary.h"
#include "exportfixture.h"
#include "prepareimport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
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

// The exports of a starter dictionary as the real readers take them:
// dictzip tests and unpacks both .dict.dz files, sdcv finds words in the
// StarDict files and a dictd server started here serves the dictd files.
// The words looked up are a sample: every so many, the accented ones, and
// those whose StarDict record straddles a dictzip chunk boundary.
class TestExportReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dictzipAccepts_data();
    void dictzipAccepts();
    void sdcvFindsWords();
    void dictdServesWords();
    void importGivesBackStarter_data();
    void importGivesBackStarter();

private:
    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

    QTemporaryDir dir;
    LineTable table;
    QList<qsizetype> sample; // table positions
    QString starDict;
    QString dictd;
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

void TestExportReaders::initTestCase()
{
    QVERIFY(dir.isValid());
    const QByteArray bytes = readAll(QStringLiteral(STARTER_FOLDER "/en-id.kvx"));
    QVERIFY(!bytes.isEmpty());
    table = tableOf(bytes);
    QVERIFY(table.size() > 500);

    // sdcv looks for dictionaries under dic/ of its data folder; dictd, when
    // started as root, reads as a user of its own.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
    starDict = dir.filePath(QStringLiteral("sdcv/dic/starter"));
    dictd = dir.filePath(QStringLiteral("dictd/starter"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sdcv/dic")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dictd")));
    const ExportOptions options {QStringLiteral("Starter en-id"), QStringLiteral("English to Indonesian"), {}};
    const Result<ExportSummary> exportedStarDict = ExportDictionary(table, ExportFormat::StarDict, starDict, options);
    QVERIFY2(exportedStarDict, why(exportedStarDict).constData());
    const Result<ExportSummary> exportedDictd = ExportDictionary(table, ExportFormat::Dictd, dictd, options);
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
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString w = word(table, i);
        const bool isAccented = std::any_of(w.cbegin(), w.cend(), [](QChar c) { return c.unicode() > 0x7F; });
        accented += isAccented;
        if (i % 50 == 0 || (isAccented && accented <= 60) || straddling.contains(w.toUtf8()))
            sample.append(i);
    }
    QVERIFY(accented > 0);
    qInfo("%lld words sampled, %lld of them straddling a chunk boundary", qlonglong(sample.size()),
          qlonglong(straddling.size()));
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
    QTest::newRow("stardict") << QStringLiteral("sdcv/dic/starter");
    QTest::newRow("dictd") << QStringLiteral("dictd/starter");
}

void TestExportReaders::dictzipAccepts()
{
    QFETCH(QString, base);
    const QString path = dir.filePath(base + ".dict.dz");
    int exitCode = -1;
    run(QStringLiteral("dictzip"), {QStringLiteral("-t"), path}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QByteArray unpacked = run(QStringLiteral("dictzip"), {QStringLiteral("-d"), QStringLiteral("-c"), path}, &exitCode);
    QCOMPARE(exitCode, 0);
    bool ok = false;
    QCOMPARE(unpacked, gunzipped(readAll(path), &ok));
    QVERIFY(!unpacked.isEmpty());
}

void TestExportReaders::sdcvFindsWords()
{
    for (const qsizetype i : std::as_const(sample)) {
        const QString w = word(table, i);
        int exitCode = -1;
        const QByteArray out = run(QStringLiteral("sdcv"),
                                   {"-n", "-j", "-e", "-x", "-0", "-1", "--data-dir", dir.filePath("sdcv"), w}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(w));
        const QJsonArray found = QJsonDocument::fromJson(out).array();
        QVERIFY2(!found.isEmpty(), qPrintable(w + ": " + QString::fromUtf8(out)));
        const QJsonObject first = found.first().toObject();
        QCOMPARE(first.value("word").toString(), w);
        QCOMPARE(first.value("dict").toString(), QStringLiteral("Starter en-id"));
        // Its senses on lines of their own, after the line break sdcv puts first.
        QString definition = first.value("definition").toString();
        if (definition.startsWith(u'\n'))
            definition.remove(0, 1);
        QCOMPARE(definition.replace(u'\n', QStringLiteral("; ")), meaning(table, i));
    }
}

void TestExportReaders::dictdServesWords()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString port = QString::number(probe.serverPort());
    probe.close();

    const QString config = dir.filePath("dictd.conf");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("database starter {\n  data \"" + (dictd + ".dict.dz").toUtf8() + "\"\n  index \"" + (dictd + ".index").toUtf8()
               + "\"\n}\n");
    file.close();
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("dictd"), {"--config", config, "--listen", "127.0.0.1", "--port", port, "-d", "nodetach",
                                           "--pid-file", dir.filePath("dictd.pid"),
                                           "--locale", "C.UTF-8"});
    QVERIFY(server.waitForStarted());
    QDeadlineTimer deadline(10000);
    bool listening = false;
    while (!listening && !deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port.toUShort());
        listening = socket.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    QVERIFY(listening);

    const QStringList client {"-h", "127.0.0.1", "-p", port, "-d", "starter"};
    int exitCode = -1;
    const QByteArray about = run(QStringLiteral("dict"), {"-h", "127.0.0.1", "-p", port, "-D"}, &exitCode);
    QVERIFY2(about.contains("Starter en-id"), about.constData());
    for (const qsizetype i : std::as_const(sample)) {
        const QString w = word(table, i);
        const QByteArray out = run(QStringLiteral("dict"), client + QStringList {w}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(w + ": " + QString::fromUtf8(out)));
        // After the line naming the database: the head word, then its meaning.
        QStringList lines;
        for (const QString &line : QString::fromUtf8(out).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        QVERIFY2(lines.size() >= 3 && lines[1].startsWith(QStringLiteral("From Starter en-id")), qPrintable(lines.join(u'\n')));
        QCOMPARE(lines[2], w);
        QCOMPARE(lines.mid(3).join(QStringLiteral("; ")), meaning(table, i));
    }
}

void TestExportReaders::importGivesBackStarter_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("source");
    QTest::newRow("stardict") << ExportFormat::StarDict << ".ifo";
    QTest::newRow("dictd") << ExportFormat::Dictd << ".index";
    QTest::newRow("tsv") << ExportFormat::Tsv << ".tsv";
}

// The starter is the import's own output: in order, lower-case, each
// meaning as the import writes it; exported and imported again it comes back
// byte for byte.
void TestExportReaders::importGivesBackStarter()
{
    QFETCH(ExportFormat, format);
    QFETCH(QString, source);
    const QString output = dir.filePath(QStringLiteral("again%1").arg(int(format)));
    const Result<ExportSummary> exported = ExportDictionary(table, format, output, {});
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
