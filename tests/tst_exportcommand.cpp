#include "fixture.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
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
    void languageOfTheHeadWords_data();
    void languageOfTheHeadWords();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void interruptLeavesNothing();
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

    QTest::newRow("stardict") << "stardict" << QStringList {"out.dict.dz", "out.idx", "out.ifo", "out.syn"}
                              << QByteArray("exported 3 entries to out.ifo, out.idx, out.dict.dz, out.syn\n");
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

void TestExportCommand::languageOfTheHeadWords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("form"); // in the .syn
    QTest::addColumn<QByteArray>("notForm");

    QTest::newRow("en-id by its name") << "en-id.kvx" << QStringList() << QByteArray("walks") << QByteArray("rumahnya");
    QTest::newRow("id-en by its name") << "id-en.kvx" << QStringList() << QByteArray("rumahnya") << QByteArray("walks");
    QTest::newRow("another name is English")
        << "kamus.kvx" << QStringList() << QByteArray("walks") << QByteArray("rumahnya");
    QTest::newRow("--direction over the name")
        << "id-en.kvx" << QStringList {"--direction", "en-id"} << QByteArray("walks") << QByteArray("rumahnya");
    QTest::newRow("--direction id-en") << "kamus.kvx" << QStringList {"--direction", "id-en"} << QByteArray("rumahnya")
                                       << QByteArray("walks");
}

// The head words' language decides which forms the .syn lists.
void TestExportCommand::languageOfTheHeadWords()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, notForm);
    const QString path = folder + '/' + file;
    writeBytes(path, "rumah\thouse\r\nwalk\tberjalan\r\n");

    QCOMPARE(run(QStringList {"--export", path, "--to", "stardict", output} + options), 0);

    const QByteArray syn = readBytes(output + ".syn");
    QList<QByteArray> forms;
    for (qsizetype at = 0; at < syn.size(); at = syn.indexOf('\0', at) + 5)
        forms.append(syn.mid(at, syn.indexOf('\0', at) - at));
    QVERIFY2(forms.contains(form), forms.join(' ').constData());
    QVERIFY2(!forms.contains(notForm), forms.join(' ').constData());
}

void TestExportCommand::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("outputIn");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("FILE missing") << "none.kvx"
                                  << "stardict"
                                  << "." << QByteArray("none.kvx: ");
    QTest::newRow("FILE a folder") << "."
                                   << "tsv"
                                   << "." << QByteArray("/.: ");
    QTest::newRow("an unknown --to") << "en-id.kvx"
                                     << "pdf"
                                     << "." << QByteArray("'pdf'");
    QTest::newRow("OUTPUT in a folder that does not exist") << "en-id.kvx"
                                                            << "dictd"
                                                            << "absent" << QByteArray("absent: ");
    QTest::newRow("OUTPUT in a read-only folder") << "en-id.kvx"
                                                  << "stardict"
                                                  << "locked" << QByteArray("locked/out.");
    // Unwritable for root too: the .idx's name is a folder's.
    QTest::newRow("an OUTPUT file's name taken") << "en-id.kvx"
                                                 << "stardict"
                                                 << "taken" << QByteArray("taken/out.idx: ");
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
    if (outputIn == "taken")
        QVERIFY(QDir(folder).mkpath("taken/out.idx"));
    const QString into = QDir(folder).filePath(outputIn);
    const auto namesIn = [](const QString &path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList before = namesInFolder();
    const QStringList beforeInto = namesIn(into);

    QCOMPARE(run({"--export", QDir(folder).filePath(file), "--to", format, into + "/out"}), 2);

    QCOMPARE(namesInFolder(), before);
    QCOMPARE(namesIn(into), beforeInto);
    QVERIFY2(err.contains(named), err.constData());
    QCOMPARE(out, QByteArray());
}

// Ctrl+C while it works cancels it, as the window's Cancel does.
void TestExportCommand::interruptLeavesNothing()
{
    // Words of letters alone, so their forms are looked for too.
    QByteArray large;
    for (int i = 0; i < 400000; ++i) {
        large.append("wo");
        for (int n = i; n > 0; n /= 26)
            large.append(char('a' + n % 26));
        large.append("\tmeaning ").append(QByteArray::number(i % 7919)).append("\r\n");
    }
    writeBytes(dictionary, large);
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(withoutDisplay());
    process.start(PROGRAM, {"--export", dictionary, "--to", "stardict", output});
    QVERIFY(process.waitForStarted());
    // Past its start-up, well before the end of the work.
    QTest::qWait(400);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("the export was cancelled"));
    QCOMPARE(namesInFolder(), QStringList {"en-id.kvx"});
}

void TestExportCommand::importGivesTheDictionaryBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");

    QTest::newRow("stardict") << "stardict"
                              << "out.ifo";
    QTest::newRow("dictd") << "dictd"
                           << "out.index";
    QTest::newRow("tsv") << "tsv"
                         << "out.tsv";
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
