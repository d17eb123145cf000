#include "fixture.h"
#include "importfixture.h"
#include "programrun.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the program's --import as a user would, without a terminal, and
// compares the dictionary file it writes or leaves alone; and the rest of its
// command line, which is answered without a display.
class TestImportCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void badSourceLeavesFileUnchanged_data();
    void badSourceLeavesFileUnchanged();
    void badSourceCreatesNoFile();
    void mergesIntoAwkwardFile();
    void reverseWritesTheOtherDirection();
    void closeFormsAreCountedApart_data();
    void closeFormsAreCountedApart();
    void badCommandLineShowsUsage_data();
    void badCommandLineShowsUsage();
    void answeredWithoutDisplay_data();
    void answeredWithoutDisplay();
    void refusedWithoutDisplay_data();
    void refusedWithoutDisplay();
    void windowWithoutDisplaySaysWhy();

private:
    void write(const SourceFiles &files);
    int run(const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    QTemporaryDir dir;
    QString folder;
    QString into;
    QByteArray out;
    QByteArray err;
};

namespace {

const QByteArray awkward = "Zebra\tz\r\n\r\napple\ta\r\nmango\tm\rx\r\n\r\nCAT\tc";

SourceFiles with(SourceFiles files, const QString &name, const QByteArray &bytes)
{
    files.insert(name, bytes);
    return files;
}

QByteArray ifo(int wordCount, qsizetype idxSize)
{
    return "StarDict's dict ifo file\nversion=2.4.2\nsametypesequence=m\nwordcount=" + QByteArray::number(wordCount)
        + "\nidxfilesize=" + QByteArray::number(idxSize) + "\n";
}

QByteArray cut(const QByteArray &bytes, qsizetype keep)
{
    return bytes.first(keep);
}

const QList<Record> records = {{"cat", "cat\nkucing\n"}, {"dog", "dog\nanjing\n"}};

const QByteArray usage = "usage: brenvik-dictionary --import SOURCE... --into FILE [--reverse]\n";

} // namespace

void TestImportCommand::init()
{
    folder = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-'
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(folder));
    into = folder + "/into.kvx";
}

void TestImportCommand::write(const SourceFiles &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeBytes(folder + '/' + file.key(), file.value());
}

int TestImportCommand::run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // A runtime folder of its own: a window start would hand itself to a
    // copy the developer has running.
    QProcessEnvironment variables = environment;
    variables.insert("XDG_RUNTIME_DIR", dir.path());
    const ProgramRun ran = runProgram(PROGRAM, arguments, variables, folder);
    out = ran.out;
    err = ran.err;
    return ran.exitCode;
}

void TestImportCommand::badSourceLeavesFileUnchanged_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason");

    const SourceFiles dictd = dictdSource("d", records);
    const SourceFiles zipped = dictdSource("d", records, true);
    const QByteArray dz = zipped.value("d.dict.dz");
    QByteArray corruptDz = dz;
    corruptDz[12] = char(0xFF);
    corruptDz[13] = char(0xFF);
    const SourceFiles stardict = starDictSource("s", {{"cat", "kucing"}, {"dog", "anjing"}});
    const QByteArray idx = stardict.value("s.idx");

    QTest::newRow("source file missing") << SourceFiles() << "none.tsv"
                                         << "none.tsv"
                                         << "missing";
    QTest::newRow("source of an unknown kind") << SourceFiles {{"a.csv", "a,b\n"}} << "a.csv"
                                               << "a.csv"
                                               << "not a dictd .index";
    QTest::newRow("dictd data missing") << SourceFiles {{"d.index", dictd.value("d.index")}} << "d.index"
                                        << "d.dict.dz"
                                        << "missing";
    QTest::newRow("dictd offset past the end of the data")
        << with(dictd, "d.dict", cut(dictd.value("d.dict"), 14)) << "d.index"
        << "d.index"
        << "line 2 points past the end of d.dict";
    QTest::newRow("dictd offset not base64") << with(dictd, "d.index", "cat\tA*\tB\n") << "d.index"
                                             << "d.index"
                                             << "line 1 has an offset or length that is not a base64 number";
    QTest::newRow("dictd index line without fields") << with(dictd, "d.index", "cat\n") << "d.index"
                                                     << "d.index"
                                                     << "line 1 does not have";
    QTest::newRow("dictzip cut short") << with(zipped, "d.dict.dz", cut(dz, dz.size() - 6)) << "d.index"
                                       << "d.dict.dz"
                                       << "cut short";
    QTest::newRow("dictzip corrupt") << with(zipped, "d.dict.dz", corruptDz) << "d.index"
                                     << "d.dict.dz"
                                     << "corrupt";
    QTest::newRow("StarDict wrong magic line")
        << with(stardict, "s.ifo", ifo(2, idx.size()).replace("StarDict's", "StarDict")) << "s.ifo"
        << "s.ifo"
        << "magic line";
    QTest::newRow("StarDict version not known")
        << with(stardict, "s.ifo", ifo(2, idx.size()).replace("2.4.2", "2.4.8")) << "s.ifo"
        << "s.ifo"
        << "version \"2.4.8\"";
    QTest::newRow("StarDict index missing")
        << SourceFiles {{"s.ifo", stardict.value("s.ifo")}, {"s.dict", "x"}} << "s.ifo"
        << "s.idx"
        << "missing";
    QTest::newRow("StarDict index cut short") << with(stardict, "s.idx", cut(idx, idx.size() - 3)) << "s.ifo"
                                              << "s.idx"
                                              << "holds 21 bytes, but the .ifo says idxfilesize=24";
    QTest::newRow("StarDict index holds fewer entries than wordcount")
        << with(stardict, "s.ifo", ifo(3, idx.size())) << "s.ifo"
        << "s.idx"
        << "entry 3 at byte offset 24 is cut short";
    QTest::newRow("StarDict offset past the end of the data")
        << with(stardict, "s.dict", "kucing") << "s.ifo"
        << "s.idx"
        << "entry 2 at byte offset 12 (\"dog\") points past the end of s.dict";
    QTest::newRow("StarDict field without its NUL")
        << with(stardict, "s.ifo", ifo(2, idx.size()).replace("=m\n", "=mm\n")) << "s.ifo"
        << "s.dict"
        << "entry 1 (\"cat\") at byte offset 0: field 1 has no NUL";
    QTest::newRow("StarDict synonym past the index")
        << starDictSource("s", {{"cat", "kucing"}}, {}, {{"kitty", 1}}) << "s.ifo"
        << "s.syn"
        << "entry 1 (\"kitty\") points to entry 2";
    QTest::newRow("TSV line without a TAB") << SourceFiles {{"t.tsv", "a\t1\nb 2\n"}} << "t.tsv"
                                            << "t.tsv"
                                            << "line 2 has no TAB";
    QTest::newRow("TSV not UTF-8") << SourceFiles {{"t.tsv", "caf\xE9\tkafe\n"}} << "t.tsv"
                                   << "t.tsv"
                                   << "line 1 is not UTF-8";
}

void TestImportCommand::badSourceLeavesFileUnchanged()
{
    QFETCH(SourceFiles, files);
    QFETCH(QString, source);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    write(with(files, "ok.tsv", "fine\tbaik\n"));
    writeBytes(into, awkward);

    QCOMPARE(run({"--import", "ok.tsv", source, "--into", into}), 2);

    QCOMPARE(readBytes(into), awkward);
    QVERIFY(!QFileInfo::exists(into + ".lock"));
    QVERIFY2(err.contains(named.toUtf8() + ": ") && err.contains(reason.toUtf8()), err.constData());
    QCOMPARE(out, QByteArray());
}

void TestImportCommand::badSourceCreatesNoFile()
{
    write({{"t.tsv", "no tab\n"}});

    QCOMPARE(run({"--import", "t.tsv", "--into", into}), 2);

    QVERIFY(!QFileInfo::exists(into));
}

void TestImportCommand::mergesIntoAwkwardFile()
{
    write(together(SourceFiles {{"t.tsv", "cat\tkucing\nBanana\tpisang\n\xC5\x8B\tx\n"}},
                   dictdSource("d", {{"zoo", "zoo\nkebun binatang\n"}, {"apple", "apple\napel\n"}}, true)));
    writeBytes(into, awkward);

    QCOMPARE(run({"--import", "t.tsv", "d.index", "--into", into}), 0);

    // Blank lines go and the last line gains its CR LF, as in every rewrite.
    QCOMPARE(readBytes(into),
             QByteArray("Zebra\tz\r\napple\ta\r\nbanana\tpisang\r\nmango\tm\rx\r\nCAT\tc\r\n"
                        "zoo\tkebun binatang\r\n"));
    QCOMPARE(out,
             QByteArray("added 2, skipped 2 existing, 1 entries not representable in Windows-1252, "
                        "0 meanings changed to close forms\n"));
    QCOMPARE(err, QByteArray()); // no terminal, so no progress bar
}

void TestImportCommand::reverseWritesTheOtherDirection()
{
    write({{"t.tsv", "house\trumah, wisma\nhome\trumah; kediaman\n"}});

    QCOMPARE(run({"--import", "t.tsv", "--reverse", "--into", into}), 0);

    QCOMPARE(readBytes(into), QByteArray("kediaman\thome\r\nrumah\thouse, home\r\nwisma\thouse\r\n"));
    QCOMPARE(out,
             QByteArray("added 3, skipped 0 existing, 0 entries not representable in Windows-1252, "
                        "0 meanings changed to close forms\n"));
}

void TestImportCommand::closeFormsAreCountedApart_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QByteArray>("summary");

    // "přetočený" and "ŋ", which Windows-1252 holds as "pretocený" and not at all.
    const QByteArray twisted = "p\xC5\x99"
                               "eto\xC4\x8D"
                               "en\xC3\xBD";
    QTest::newRow("a TSV: only the new entries' meanings count")
        << SourceFiles {{"t.tsv", "apple\t" + twisted + "\nbent\t" + twisted + "\n\xC5\x8B\tx\n"}} << QStringList()
        << QByteArray("Zebra\tz\r\napple\ta\r\nbent\tpretocen\xFD\r\nmango\tm\rx\r\nCAT\tc\r\n")
        << QByteArray("added 1, skipped 1 existing, 1 entries not representable in Windows-1252, "
                      "1 meanings changed to close forms\n");
    QTest::newRow("a StarDict dictionary")
        << starDictSource("s", {{"bent", twisted}, {"crooked", "x " + twisted}, {"plain", "biasa"}}) << QStringList()
        << QByteArray("Zebra\tz\r\napple\ta\r\nbent\tpretocen\xFD\r\ncrooked\tx pretocen\xFD\r\nmango\tm\rx\r\n"
                      "CAT\tc\r\nplain\tbiasa\r\n")
        << QByteArray("added 3, skipped 0 existing, 0 entries not representable in Windows-1252, "
                      "2 meanings changed to close forms\n");
    QTest::newRow("reversed: the source's head words become the meanings")
        << SourceFiles {{"t.tsv", twisted + "\ttwisted\n"}} << QStringList {"--reverse"}
        << QByteArray("Zebra\tz\r\napple\ta\r\nmango\tm\rx\r\nCAT\tc\r\ntwisted\tpretocen\xFD\r\n")
        << QByteArray("added 1, skipped 0 existing, 0 entries not representable in Windows-1252, "
                      "1 meanings changed to close forms\n");
}

void TestImportCommand::closeFormsAreCountedApart()
{
    QFETCH(SourceFiles, files);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QByteArray, summary);
    write(files);
    writeBytes(into, awkward);

    QCOMPARE(
        run(QStringList {"--import", files.firstKey().endsWith(".tsv") ? "t.tsv" : "s.ifo", "--into", into} + options),
        0);

    QCOMPARE(readBytes(into), fileAfter);
    QCOMPARE(out, summary);
}

void TestImportCommand::badCommandLineShowsUsage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no source") << QStringList {"--import", "--into", "x.kvx"};
    QTest::newRow("no target") << QStringList {"--import", "a.tsv"};
    QTest::newRow("--into without a file") << QStringList {"--import", "a.tsv", "--into"};
    QTest::newRow("an unknown option") << QStringList {"--import", "a.tsv", "--into", "x.kvx", "--fast"};
    // Taking either FILE would write x.kvx or y.kvx; the later one is checked.
    QTest::newRow("--into twice") << QStringList {"--import", "a.tsv", "--into", "y.kvx", "--into", "x.kvx"};
}

void TestImportCommand::badCommandLineShowsUsage()
{
    QFETCH(QStringList, arguments);
    write({{"a.tsv", "a\t1\n"}});

    QCOMPARE(run(arguments), 2);

    QVERIFY2(err.startsWith("usage: brenvik-dictionary --import SOURCE... --into FILE [--reverse]"), err.constData());
    QVERIFY(!QFileInfo::exists(folder + "/x.kvx"));
}

void TestImportCommand::answeredWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("--help") << QStringList {"--help"} << usage;
    QTest::newRow("-h") << QStringList {"-h"} << usage;
    // Then the language data found, which the installed packages decide.
    QTest::newRow("--version") << QStringList {"--version"}
                               << QByteArray("brenvik-dictionary " PROJECT_VERSION "\nEnglish words: ");
    QTest::newRow("-v") << QStringList {"-v"} << QByteArray("brenvik-dictionary " PROJECT_VERSION "\nEnglish words: ");
}

void TestImportCommand::answeredWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, printed);

    QCOMPARE(run(arguments, withoutDisplay()), 0);

    QVERIFY2(out.startsWith(printed), out.constData());
    QCOMPARE(err, QByteArray());
}

void TestImportCommand::refusedWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("fault");

    QTest::newRow("an unknown option") << QStringList {"--fast", "cat"} << QByteArray("'fast'");
    // One argument is the WORD the window opens on.
    QTest::newRow("a stray argument") << QStringList {"cat", "dog"} << QByteArray("'dog'");
    QTest::newRow("--into without --import") << QStringList {"--into", "x.kvx"} << QByteArray("--import");
    QTest::newRow("--reverse without --import") << QStringList {"--reverse"} << QByteArray("--import");
    QTest::newRow("--direction without --lookup") << QStringList {"--direction", "id-en"} << QByteArray("--lookup");
    QTest::newRow("--dictionary with --import")
        << QStringList {"--import", "a.tsv", "--into", "x.kvx", "--dictionary", "y.kvx"} << QByteArray("--lookup");
    QTest::newRow("--lookup and --import")
        << QStringList {"--import", "a.tsv", "--into", "x.kvx", "--lookup", "cat"} << QByteArray("--import");
    QTest::newRow("--lookup and --suggest")
        << QStringList {"--lookup", "cat", "--suggest", "cat"} << QByteArray("one at a time");
    QTest::newRow("--lookup without a word") << QStringList {"--lookup"} << QByteArray("'--lookup'");
    QTest::newRow("--lookup of an empty word") << QStringList {"--lookup", " "} << QByteArray("empty");
    QTest::newRow("--lookup with a stray argument") << QStringList {"--lookup", "cat", "dog"} << QByteArray("'dog'");
    QTest::newRow("--selection with a word") << QStringList {"--selection", "cat"} << QByteArray("'cat'");
    QTest::newRow("--selection with --lookup")
        << QStringList {"--selection", "--lookup", "cat"} << QByteArray("--lookup");
    QTest::newRow("--selection with --import")
        << QStringList {"--import", "a.tsv", "--into", "x.kvx", "--selection"} << QByteArray("--import");
    QTest::newRow("an unknown direction")
        << QStringList {"--lookup", "cat", "--direction", "fr-id"} << QByteArray("'fr-id'");
    QTest::newRow("--to without --export") << QStringList {"--to", "tsv", "out"} << QByteArray("--export");
    QTest::newRow("--name without --export") << QStringList {"--name", "Kamus"} << QByteArray("--export");
    QTest::newRow("--export without --to") << QStringList {"--export", "a.kvx", "out"} << QByteArray("--to");
    QTest::newRow("--export without OUTPUT")
        << QStringList {"--export", "a.kvx", "--to", "tsv"} << QByteArray("OUTPUT");
    QTest::newRow("--export of an empty FILE")
        << QStringList {"--export", "", "--to", "tsv", "out"} << QByteArray("FILE is empty");
    QTest::newRow("--export to an empty OUTPUT")
        << QStringList {"--export", "a.kvx", "--to", "tsv", ""} << QByteArray("OUTPUT is empty");
    QTest::newRow("--export with a second OUTPUT")
        << QStringList {"--export", "a.kvx", "--to", "tsv", "out", "more"} << QByteArray("'more'");
    QTest::newRow("--export with --import")
        << QStringList {"--export", "a.kvx", "--to", "tsv", "out", "--import", "--into", "x.kvx"}
        << QByteArray("--import");
    QTest::newRow("--export with --dictionary")
        << QStringList {"--export", "a.kvx", "--to", "tsv", "out", "--dictionary", "y.kvx"}
        << QByteArray("--dictionary");
    QTest::newRow("--export with an unknown direction")
        << QStringList {"--export", "a.kvx", "--to", "tsv", "out", "--direction", "fr-id"} << QByteArray("'fr-id'");
    QTest::newRow("--selection with --export")
        << QStringList {"--selection", "--export", "a.kvx"} << QByteArray("--export");
}

void TestImportCommand::refusedWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, fault);

    QCOMPARE(run(arguments, withoutDisplay()), 2);

    QVERIFY2(err.startsWith(usage), err.constData());
    const QByteArray lastLine = err.trimmed().split('\n').last();
    QVERIFY2(lastLine.startsWith("brenvik-dictionary: ") && lastLine.contains(fault), err.constData());
    QVERIFY2(!err.contains("graphical display"), err.constData());
    QCOMPARE(out, QByteArray());
    QVERIFY(!QFileInfo::exists(folder + "/x.kvx"));
}

void TestImportCommand::windowWithoutDisplaySaysWhy()
{
    QCOMPARE(run({}, withoutDisplay()), 1);

    QCOMPARE(err, QByteArray("brenvik-dictionary: a graphical display is needed (DISPLAY is not set)\n"));
}

QTEST_GUILESS_MAIN(TestImportCommand)
#include "tst_importcommand.moc"
