#include "fixture.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// --export as a script uses it: the real program, no display, over a small
// dictionary file. What it writes, what a failure leaves (nothing), and the
// program's own --import reading its files back.
class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesTheFormatsFiles_data();
    void writesTheFormatsFiles();
    void nameIsTheTitle_data();
    void nameIsTheTitle();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void importGivesTheDictionaryBack_data();
    void importGivesTheDictionaryBack();

private:
    int run(const QStringList &arguments);
    QStringList namesInFolder() const;

    QTemporaryDir dir;
    QString folder;
    QString dictionary;
    QString output;
    QByteArray out;
    QByteArray err;
};

namespace {

// In order, with lower-case head words: what an import of the export writes
// back, byte for byte.
const QByteArray Dictionary = "anak\tchild, kid\r\n"
                              "caf\xE9\tkafe, warung kopi\r\n"
                              "zebra\tkuda belang (hewan)\r\n";

} // namespace

void TestExportCommand::init()
{
    folder = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-'
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(folder));
    dictionary = folder + "/en-id.kvx";
    writeBytes(dictionary, Dictionary);
    output = folder + "/out";
}

void TestExportCommand::cleanup()
{
    // A read-only folder would outlive the temporary folder.
    QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int TestExportCommand::run(const QStringList &arguments)
{
    const ProgramRun ran = runProgram(PROGRAM, arguments, withoutDisplay(), folder);
    out = ran.out;
    err = ran.err;
    return ran.exitCode;
}

QStringList TestExportCommand::namesInFolder() const
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void TestExportCommand::writesTheFormatsFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QByteArray>("summary");

    QTest::newRow("stardict") << "stardict" << QStringList {"out.dict.dz", "out.idx", "out.ifo"}
                              << QByteArray("exported 3 entries to out.ifo, out.idx, out.dict.dz\n");
    QTest::newRow("dictd") << "dictd" << QStringList {"out.dict.dz", "out.index"}
                           << QByteArray("exported 3 entries to out.index, out.dict.dz\n");
    QTest::newRow("tsv") << "tsv" << QStringList {"out.tsv"} << QByteArray("exported 3 entries to out.tsv\n");
}

void TestExportCommand::writesTheFormatsFiles()
{
    QFETCH(QString, format);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, summary);

    QCOMPARE(run({"--export", dictionary, "--to", format, output}), 0);

    // No part file, lock or tidied copy of FILE either.
    QCOMPARE(namesInFolder(), QStringList {"en-id.kvx"} + written);
    QCOMPARE(readBytes(dictionary), Dictionary);
    QCOMPARE(out, summary);
    QCOMPARE(err, QByteArray()); // no terminal, so no progress bar
}

void TestExportCommand::nameIsTheTitle_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("bookname");

    QTest::newRow("OUTPUT's file name by default") << QStringList() << QByteArray("\nbookname=out\n");
    QTest::newRow("--name") << QStringList {"--name", "Kamus Saku"} << QByteArray("\nbookname=Kamus Saku\n");
}

void TestExportCommand::nameIsTheTitle()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, bookname);

    QCOMPARE(run(QStringList {"--export", dictionary, "--to", "stardict", output} + options), 0);

    const QByteArray ifo = readBytes(output + ".ifo");
    QVERIFY2(ifo.contains(bookname), ifo.constData());
}

void TestExportCommand::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("outputIn");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("FILE missing") << "none.kvx" << "stardict" << "." << QByteArray("none.kvx: ");
    QTest::newRow("FILE a folder") << "." << "tsv" << "." << QByteArray("/.: ");
    QTest::newRow("an unknown --to") << "en-id.kvx" << "pdf" << "." << QByteArray("'pdf'");
    QTest::newRow("OUTPUT in a folder that does not exist") << "en-id.kvx" << "dictd" << "absent"
                                                             << QByteArray("absent: ");
    QTest::newRow("OUTPUT in a read-only folder") << "en-id.kvx" << "stardict" << "locked"
                                                  << QByteArray("locked/out.");
}

void TestExportCommand::failureLeavesNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QString, outputIn);
    QFETCH(QByteArray, named);
    if (outputIn == "locked") {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QDir(folder).mkdir("locked"));
        QVERIFY(QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = namesInFolder();
    const QString into = QDir(folder).filePath(outputIn);

    QCOMPARE(run({"--export", QDir(folder).filePath(file), "--to", format, into + "/out"}), 2);

    QCOMPARE(namesInFolder(), before);
    if (outputIn != "." && QFileInfo(into).isDir())
        QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY2(err.contains(named), err.constData());
    QCOMPARE(out, QByteArray());
}

void TestExportCommand::importGivesTheDictionaryBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");

    QTest::newRow("stardict") << "stardict" << "out.ifo";
    QTest::newRow("dictd") << "dictd" << "out.index";
    QTest::newRow("tsv") << "tsv" << "out.tsv";
}

void TestExportCommand::importGivesTheDictionaryBack()
{
    QFETCH(QString, format);
    QFETCH(QString, source);

    QCOMPARE(run({"--export", dictionary, "--to", format, output}), 0);
    QCOMPARE(run({"--import", source, "--into", "back.kvx"}), 0);

    QCOMPARE(readBytes(folder + "/back.kvx"), Dictionary);
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
