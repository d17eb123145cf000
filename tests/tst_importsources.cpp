/*
 * Tests the preparation of dictionary sources for import by the store. Each case builds the bytes
 * of one or more sources with the fixture helpers and writes them into a folder of its own. It
 * then calls PrepareImport with the paths of the sources to open and a reverse flag, and compares
 * the prepared entries, decoded from Windows-1252, against the expected text lines. The counts of
 * duplicates, unrepresentable entries and dropped characters are checked with them. Other cases
 * check which head words are noted as having close forms, the title and languages each source
 * reports, that progress reports ascend to the total, and that a progress callback returning false
 * cancels the whole preparation.
 */
#include "fixture.h"
#include "import/prepareimport.h"
#include "importfixture.h"
#include "store/windows1252.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Each case writes a source as bytes, prepares it and compares the entries
// the store would be given.
class TestImportSources : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row, giving the row a fresh folder that write()
    // fills.
    void init();
    void reads_data();
    void reads();
    void reverse_data();
    void reverse();
    void closeFormsAreNotedByHeadWord_data();
    void closeFormsAreNotedByHeadWord();
    void sourcesDescribeThemselves_data();
    void sourcesDescribeThemselves();
    void progressRunsToTheTotal();
    void cancelLeavesNoResult();

private:
    // Writes every file of the row into the current folder and returns full paths for only the
    // named sources.
    QStringList write(const SourceFiles &files, const QStringList &sources);
    // Turns the prepared entries back into text lines, so rows can state their expectations as
    // plain strings.
    static QStringList lines(const PreparedImport &prepared);

    // One temporary directory shared by every row; it and all row folders are removed when the
    // test object is destroyed.
    QTemporaryDir dir;
    // Set by init(), so write() must not be called before it.
    QString folder;
};

void TestImportSources::init()
{
    // Rows reuse file names such as "d.index" and "s.ifo", so each row gets its own folder named
    // from the function and tag. For example, function sourcesDescribeThemselves with tag
    // "StarDict book name" gives "sourcesDescribeThemselves-StarDict-book-name". Only spaces are
    // replaced; other characters in a tag stay in the name.
    folder = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-'
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    // Fails the row early if the folder cannot be made, before any file is written into it.
    QVERIFY(QDir().mkpath(folder));
}

QStringList TestImportSources::write(const SourceFiles &files, const QStringList &sources)
{
    // The key is the file name relative to the folder and the value is its exact bytes. Files not
    // named in sources are still written, so they sit beside the ones that are.
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeBytes(folder + '/' + file.key(), file.value());
    QStringList paths;
    for (const QString &source : sources)
        paths.append(folder + '/' + source);
    return paths;
}

QStringList TestImportSources::lines(const PreparedImport &prepared)
{
    QStringList out;
    // Each entry line is Windows-1252 bytes holding a head word, a tab and its meaning, as the
    // expected lists show.
    for (qsizetype i = 0; i < prepared.entries.size(); ++i)
        out.append(DecodeWindows1252(prepared.entries.line(i)));
    return out;
}

namespace {

// Records as the English-Indonesian FreeDict data writes them.
const QList<Record> freeDictRecords = {
    {"00databaseshort", "English-Indonesian\n"},
    {"adams apple", "Adam's apple /\xCB\x88\x61\x64\xC9\x99m/ <n>\njakun\nlump in the throat\n"},
    {"bank",
     "bank //b\xC3\xA6\xC5\x8Bk// <n>\n1. bank 2.\ninstitution\n 3.\nbranch office\n2. gosong, bank\na sandbank\n"},
    {"book", "book //b\xCA\x8Ak// <n>\nbuku, kitab\nprinted pages bound together\n"},
    {"book", "book //b\xCA\x8Ak// <v>\npesan\nto reserve\n"},
    {"house", "house //ha\xCA\x8As// <n>\n1. rumah\nhuman abode\n2. [[kandang|kandang(nya)]]\nhome for animal\n"},
};

// Traced from freeDictRecords: the database record yields no line, and the head word comes from
// the head-word line. Pronunciation and the <n> mark are dropped. Indonesian translations are
// joined by ", " before the English senses, which are joined by "; ". The two "book" records merge
// into one line, and the wiki link keeps only its shown text, "kandang(nya)".
const QStringList freeDictLines = {
    "adam's apple\tjakun; lump in the throat",
    "bank\tbank, gosong; institution; branch office; a sandbank",
    "book\tbuku, kitab, pesan; printed pages bound together; to reserve",
    "house\trumah, kandang(nya); human abode; home for animal",
};

// "House" tests that head words are lowercased; the first meaning line is split at ";" into
// translations.
const QList<Record> starDictRecords = {
    {"House", "rumah; wisma\nbuilding for living in"},
    {"water", "air"},
};

// "rumah; wisma" becomes "rumah, wisma" as translations, and the second line becomes a sense after
// "; ".
const QStringList starDictLines = {"house\trumah, wisma; building for living in", "water\tair"};

// Builds a StarDict layout with a version string, the width of .idx offsets in bits and whether
// .idx and .dict are written compressed.
StarDictShape shape(QByteArray version, int bits, bool idxZipped = false, bool dictZipped = false)
{
    StarDictShape s;
    s.version = std::move(version);
    s.offsetBits = bits;
    s.idxZipped = idxZipped;
    s.dictZipped = dictZipped;
    return s;
}

// Leaves every other field of StarDictShape at its default; an empty argument makes records carry
// their own field types.
StarDictShape sequence(QByteArray types)
{
    StarDictShape s;
    s.sameTypeSequence = std::move(types);
    return s;
}

} // namespace

// Each row gives files, the sources to open, the expected lines and three counts from the prepared
// result.
void TestImportSources::reads_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("unrepresentable");
    QTest::addColumn<int>("dropped");

    QTest::newRow("dictd plain: translations first, senses after, pronunciation gone")
        << dictdSource("d", freeDictRecords) << QStringList {"d.index"} << freeDictLines << 0 << 0 << 0;
    QTest::newRow("dictd with dictzip reads the same")
        << dictdSource("d", freeDictRecords, true) << QStringList {"d.index"} << freeDictLines << 0 << 0 << 0;
    // The head-word line holds a slash, yet it is taken as the head word and not read as a
    // pronunciation.
    QTest::newRow("dictd head word line holding a slash")
        << dictdSource("d", {{"either / or", "either / or\n   salah satu\n"}}) << QStringList {"d.index"}
        << QStringList {"either / or\tsalah satu"} << 0 << 0 << 0;
    // With no line repeating the head word, every line of the record counts as meaning.
    QTest::newRow("dictd record without a head word line is all meaning")
        << dictdSource("d", {{"cat", "kucing\nfeline\n"}}) << QStringList {"d.index"}
        << QStringList {"cat\tkucing; feline"} << 0 << 0 << 0;

    QTest::newRow("StarDict 2.4.2 with 32-bit offsets") << starDictSource("s", starDictRecords, shape("2.4.2", 32))
                                                        << QStringList {"s.ifo"} << starDictLines << 0 << 0 << 0;
    QTest::newRow("StarDict 3.0.0 with 32-bit offsets") << starDictSource("s", starDictRecords, shape("3.0.0", 32))
                                                        << QStringList {"s.ifo"} << starDictLines << 0 << 0 << 0;
    QTest::newRow("StarDict 3.0.0 with 64-bit offsets") << starDictSource("s", starDictRecords, shape("3.0.0", 64))
                                                        << QStringList {"s.ifo"} << starDictLines << 0 << 0 << 0;
    QTest::newRow("StarDict with .idx.gz and .dict.dz")
        << starDictSource("s", starDictRecords, shape("3.0.0", 64, true, true)) << QStringList {"s.ifo"}
        << starDictLines << 0 << 0 << 0;
    // Synonym targets index the words in order, so 0 is "House" and 1 is "water". Each synonym
    // gets its target's meaning and is placed after all words.
    QTest::newRow("StarDict synonyms come after the words, with their meaning")
        << starDictSource("s", starDictRecords, {}, {{"Home", 0}, {"aqua", 1}}) << QStringList {"s.ifo"}
        << (starDictLines + QStringList {"home\trumah, wisma; building for living in", "aqua\tair"}) << 0 << 0 << 0;
    // The window finds these by their head word; "houseboat" is a word of its
    // own, and "airnya" a form of another.
    QTest::newRow("StarDict synonyms that are inflected forms of their head word are left out")
        << starDictSource("s", starDictRecords, {},
                          {{"houses", 0}, {"housing", 0}, {"waters", 1}, {"houseboat", 0}, {"airnya", 1}})
        << QStringList {"s.ifo"}
        << (starDictLines + QStringList {"houseboat\trumah, wisma; building for living in", "airnya\tair"}) << 0 << 0
        << 0;
    // Script content goes with its tags, <br> and <p> split senses, and named and numeric entities
    // are decoded into characters.
    QTest::newRow("StarDict html: tags gone, entities decoded, breaks divide senses")
        << starDictSource("s",
                          {{"fish",
                            "<b>ikan</b> &amp; <i>lauk</i><br>a cold-blooded animal<script>x()</script>"
                            "<p>&lt;food&gt;&#160;&#x2014;&nbsp;eaten</p>"}},
                          sequence("h"))
        << QStringList {"s.ifo"} << QStringList {"fish\tikan & lauk; a cold-blooded animal; <food> \xE2\x80\x94 eaten"}
        << 0 << 0 << 0;
    // Under "tgx" the three fields are separated by '\0'. The phonetic field is dropped, the pango
    // field loses its tags, and the xdxf field keeps <k> and <def> text but loses <tr>.
    QTest::newRow("StarDict phonetic, pango and xdxf fields: the pronunciations left out")
        << starDictSource("s",
                          {{"tree",
                            QByteArray("tri\xCB\x90", 5) + '\0' + "<span>pohon</span>" + '\0'
                                + "<k>tree</k> <tr>tri\xCB\x90</tr><def>a tall plant</def>"}},
                          sequence("tgx"))
        << QStringList {"s.ifo"} << QStringList {"tree\tpohon; tree; a tall plant"} << 0 << 0 << 0;
    // The 'W' field carries a 4-byte big-endian size of 3 followed by those 3 bytes and adds
    // nothing. The 't' field is dropped, and the 'm' field ends at '\0', giving "matahari".
    QTest::newRow("StarDict without sametypesequence: each field carries its type")
        << starDictSource("s",
                          {{"sun",
                            QByteArray("t/s\xCA\x8Cn/") + '\0' + 'W' + bigEndian(3, 4) + QByteArray("\0\1\2", 3) + 'm'
                                + "matahari" + '\0'}},
                          sequence(""))
        << QStringList {"s.ifo"} << QStringList {"sun\tmatahari"} << 0 << 0 << 0;

    // "Tea" and "tea" lowercase to the same word, so "chai" is the one duplicate. A third column
    // is joined to the meaning with a space.
    QTest::newRow("TSV: byte order mark, CR LF and blank lines pass; the first of a word wins")
        << SourceFiles {{"t.tsv", "\xEF\xBB\xBFTea\tteh\r\n\r\ntea\tchai\r\ncoffee\tkopi\tminuman\n"}}
        << QStringList {"t.tsv"} << QStringList {"tea\tteh", "coffee\tkopi minuman"} << 1 << 0 << 0;
    // A doubled quote inside a quoted field becomes one quote, and the CR LF inside the quoted
    // "kopi hitam" field becomes a space.
    QTest::newRow("TSV saved by a spreadsheet: quoted fields unquoted, a line break in one read as a space")
        << SourceFiles {{"t.tsv", "\"tea\"\t\"teh, \"\"chai\"\"\"\r\ncoffee\t\"kopi\r\nhitam\"\r\n"}}
        << QStringList {"t.tsv"} << QStringList {"tea\tteh, \"chai\"", "coffee\tkopi hitam"} << 0 << 0 << 0;
    // A quote that does not enclose the whole field, or is never closed, is kept as written.
    QTest::newRow("TSV meaning that only looks quoted stays as it stands")
        << SourceFiles {{"t.tsv", "cat\t\"kucing\" rumah\ndog\t\"anjing\n"}} << QStringList {"t.tsv"}
        << QStringList {"cat\t\"kucing\" rumah", "dog\t\"anjing"} << 0 << 0 << 0;
    QTest::newRow(".kvx is never unquoted") << SourceFiles {{"k.kvx", "cat\t\"kucing\"\r\n"}} << QStringList {"k.kvx"}
                                            << QStringList {"cat\t\"kucing\""} << 0 << 0 << 0;
    // The bytes are read as Windows-1252, and the expectation names the same characters in UTF-8.
    QTest::newRow(".kvx is read as Windows-1252")
        << SourceFiles {{"k.kvx", "caf\xE9\tkafe \x96 kedai\r\n"}} << QStringList {"k.kvx"}
        << QStringList {QString::fromUtf8("caf\xC3\xA9\tkafe \xE2\x80\x93 kedai")} << 0 << 0 << 0;
    // The TSV line comes first because its source is listed first, and the dictd lines follow
    // unchanged.
    QTest::newRow("several sources merge in order, the first of a word winning")
        << together(SourceFiles {{"a.tsv", "water\tair\n"}}, dictdSource("d", freeDictRecords))
        << QStringList {"a.tsv", "d.index"} << (QStringList {"water\tair"} + freeDictLines) << 0 << 0 << 0;
    // dictd holds "zoo" before "apple". Both words in b.tsv still count as duplicates (2), and
    // only "new" is added from it.
    QTest::newRow("a later source after one whose head words do not ascend")
        << together(dictdSource("d", {{"zoo", "zoo\nkebun binatang\n"}, {"apple", "apple\napel\n"}}),
                    SourceFiles {{"b.tsv", "zoo\tx\napple\ty\nnew\tbaru\n"}})
        << QStringList {"d.index", "b.tsv"} << QStringList {"zoo\tkebun binatang", "apple\tapel", "new\tbaru"} << 2 << 0
        << 0;
    // Characters with a close Windows-1252 form are replaced by it, while two characters with none
    // are dropped from the meaning and counted.
    QTest::newRow("meanings: close forms where Windows-1252 has them, other characters dropped")
        << SourceFiles {{"t.tsv",
                         "a\tH\xE2\x82\x82O \xC5\x9F\xC4\xB1 \xEF\xAC\x81ne \xE2\x80\x90 \xC5\x82\xC3\xB3"
                         "d\xC5\xBA \xC9\x99x \xF0\x9F\x98\x80\n"}}
        << QStringList {"t.tsv"}
        << QStringList {QString::fromUtf8("a\tH2O si fine - l\xC3\xB3"
                                          "dz x")}
        << 0 << 0 << 2;
    // Of three head words, two cannot be held, so their entries are left out and counted; the
    // third is kept lowercased.
    QTest::newRow("head words Windows-1252 cannot hold are left out and counted")
        << SourceFiles {{"t.tsv", "\xC5\x8B\x61\tx\nSTRA\xC3\x9F\x45\tjalan\n\xE0\xA4\x85\ty\n"}}
        << QStringList {"t.tsv"}
        << QStringList {QString::fromUtf8("stra\xC3\x9F"
                                          "e\tjalan")}
        << 0 << 2 << 0;
}

// Runs the forward direction and shows the error text if preparation fails.
void TestImportSources::reads()
{
    QFETCH(SourceFiles, files);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, expected);

    // false asks for the source's own direction, with no progress callback.
    const Result<PreparedImport> outcome = PrepareImport(write(files, sources), false);

    if (!outcome)
        QFAIL(qPrintable(outcome.error().describe()));
    const PreparedImport &prepared = *outcome;
    QCOMPARE(lines(prepared), expected);
    QTEST(int(prepared.duplicates), "duplicates");
    QTEST(int(prepared.unrepresentableEntries), "unrepresentable");
    QTEST(int(prepared.droppedCharacters), "dropped");
}

// In reverse, every translation becomes a head word whose meaning lists the source head words that
// gave it.
void TestImportSources::reverse_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("unrepresentable");

    // "bank" and "gosong" both come from the one "bank" record. The senses and pronunciation give
    // no head words.
    QTest::newRow("dictd: every translation a head word, equal ones merged")
        << dictdSource("d", freeDictRecords) << QStringList {"d.index"}
        << QStringList {"jakun\tadam's apple", "bank\tbank",  "gosong\tbank", "buku\tbook",
                        "kitab\tbook",         "pesan\tbook", "rumah\thouse", "kandang\thouse"}
        << 0;
    // "Rumah" and "rumah" lowercase to one head word whose meaning lists house, home, abode in
    // source order. "(formal)" is dropped, and "Home" becomes "home".
    QTest::newRow("TSV and .kvx: translations split at commas and semicolons, brackets left out")
        << SourceFiles {{"a.tsv", "house\tRumah, wisma\nhome\trumah; (formal) kediaman\n"},
                        {"b.kvx", "Home\tkampung halaman\r\nabode\trumah, kediaman\r\n"}}
        << QStringList {"a.tsv", "b.kvx"}
        << QStringList {"rumah\thouse, home, abode", "wisma\thouse", "kediaman\thome, abode", "kampung halaman\thome"}
        << 0;
    // The same untranslatable word appears in two lines but is counted as one unrepresentable
    // entry.
    QTest::newRow("translations Windows-1252 cannot hold are left out and counted once")
        << SourceFiles {{"a.tsv", "one\t\xE4\xB8\x80, satu\nfirst\t\xE4\xB8\x80\n"}} << QStringList {"a.tsv"}
        << QStringList {"satu\tone"} << 1;
}

// Same as reads() with reverse set, checking the lines and the unrepresentable count.
void TestImportSources::reverse()
{
    QFETCH(SourceFiles, files);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, expected);

    const Result<PreparedImport> outcome = PrepareImport(write(files, sources), true);

    QVERIFY(outcome);
    QCOMPARE(lines(*outcome), expected);
    QTEST(int(outcome->unrepresentableEntries), "unrepresentable");
}

namespace {

// "přetočený": two letters Windows-1252 lacks, both with close forms.
const QByteArray twisted = "p\xC5\x99"
                           "eto\xC4\x8D"
                           "en\xC3\xBD";

// Takes the files by value and edits only the .ifo named, replacing the "bookname=test" line
// written by starDictSource.
SourceFiles withBookName(SourceFiles files, const QString &ifo, const QByteArray &name)
{
    files[ifo].replace("bookname=test", "bookname=" + name);
    return files;
}

} // namespace

// Each row lists, sorted, the head words whose entries had a character swapped for a close form.
void TestImportSources::closeFormsAreNotedByHeadWord_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("noted");

    // "a" holds close forms, "b" only a dropped character, and "c" neither, so only "a" is noted.
    QTest::newRow("TSV: a dropped character alone is no close form")
        << SourceFiles {{"t.tsv", "a\t" + twisted + "\nb\tsmile \xF0\x9F\x98\x80\nc\tbiasa\n"}} << QStringList {"t.tsv"}
        << false << QStringList {"a"};
    // Noting uses the dictd head word, not the meaning line.
    QTest::newRow("dictd") << dictdSource("d", {{"cat", "cat\n" + twisted + "\n"}, {"dog", "dog\nanjing\n"}})
                           << QStringList {"d.index"} << false << QStringList {"cat"};
    // StarDict lines made straight from the records, then merged behind an
    // earlier source: the line whose head word came before is not kept.
    QTest::newRow("StarDict lines after another source")
        << together(SourceFiles {{"a.tsv", "m\tbiasa\n"}},
                    starDictSource("s", {{"b", twisted}, {"m", twisted}, {"z", "x " + twisted}}))
        << QStringList {"a.tsv", "s.ifo"} << false << QStringList {"b", "z"};
    // "c" has nothing to replace, so only "b" is noted.
    QTest::newRow("StarDict lines alone")
        << starDictSource("s", {{"b", twisted}, {"c", "biasa"}}) << QStringList {"s.ifo"} << false << QStringList {"b"};
    // Reversed, the translations become head words, and both "twisted" and "turned" take the
    // source word that holds close forms as meaning.
    QTest::newRow("reversed: the source's head word is the meaning")
        << SourceFiles {{"t.tsv", twisted + "\ttwisted, turned\nplain\tturned\n"}} << QStringList {"t.tsv"} << true
        << QStringList {"turned", "twisted"};
}

// Checks closeFormWords as a set, since the words are sorted before comparing.
void TestImportSources::closeFormsAreNotedByHeadWord()
{
    QFETCH(SourceFiles, files);
    QFETCH(QStringList, sources);
    QFETCH(bool, reverse);
    QFETCH(QStringList, noted);

    const Result<PreparedImport> outcome = PrepareImport(write(files, sources), reverse);

    if (!outcome)
        QFAIL(qPrintable(outcome.error().describe()));
    QStringList words;
    // Words are held as Windows-1252 bytes and are decoded to compare with the text rows.
    for (const QByteArray &word : outcome->closeFormWords)
        words.append(DecodeWindows1252(word));
    words.sort();
    QCOMPARE(words, noted);
}

// Each row opens one source and gives the expected title and the from and to language codes.
void TestImportSources::sourcesDescribeThemselves_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The FreeDict short name "English-Indonesian" gives both the title and the codes "eng" and
    // "ind".
    QTest::newRow("dictd short name as FreeDict writes it")
        << dictdSource("d", freeDictRecords) << "d.index" << false << "English-Indonesian"
        << "eng"
        << "ind";
    // The first line repeats the record's own name, so the title is taken from the line after it.
    QTest::newRow("dictd short name after its own name, as dictfmt writes it")
        << dictdSource("d",
                       {{"00-database-short", "00-database-short\n   Dutch-Indonesian FreeDict Dictionary ver. 0.1\n"},
                        {"kat", "kat\nkucing\n"}})
        << "d.index" << false << "Dutch-Indonesian FreeDict Dictionary ver. 0.1"
        << "nld"
        << "ind";
    // The short name names no languages, so "nld-ind" in the info record supplies them.
    QTest::newRow("dictd languages from its info when the short name has none")
        << dictdSource("d",
                       {{"00-database-info", "This is the nld-ind dictionary.\n"},
                        {"00-database-short", "Woordenboek\n"},
                        {"kat", "kat\nkucing\n"}})
        << "d.index" << false << "Woordenboek"
        << "nld"
        << "ind";
    // A book name with spaced hyphens still yields language codes.
    QTest::newRow("StarDict book name") << withBookName(starDictSource("s", starDictRecords), "s.ifo",
                                                        "Dutch - Indonesian")
                                        << "s.ifo" << false << "Dutch - Indonesian"
                                        << "nld"
                                        << "ind";
    // The fixture's book name "test" is the title, and the languages come from the "nld-ind"
    // inside the file name.
    QTest::newRow("StarDict languages from FreeDict's file name")
        << starDictSource("freedict-nld-ind-0.2", starDictRecords) << "freedict-nld-ind-0.2.ifo" << false << "test"
        << "nld"
        << "ind";
    // Languages from the short name win over the "nld-ind" file name.
    QTest::newRow("the source's own languages before its file name's")
        << dictdSource("nld-ind", freeDictRecords) << "nld-ind.index" << false << "English-Indonesian"
        << "eng"
        << "ind";
    // A two-letter name such as "id-en" still maps to the three-letter codes "ind" and "eng", and
    // the title is empty.
    QTest::newRow("a program dictionary's own name")
        << SourceFiles {{"id-en.kvx", "a\tb\r\n"}} << "id-en.kvx" << false << ""
        << "ind"
        << "eng";
    // The file name gives eng to ind, and reversing reports ind to eng.
    QTest::newRow("reversed, the languages swap")
        << SourceFiles {{"eng-ind.tsv", "a\tb\n"}} << "eng-ind.tsv" << true << ""
        << "ind"
        << "eng";
    // A name with no hyphen gives no languages.
    QTest::newRow("no languages stated") << SourceFiles {{"words.tsv", "a\tb\n"}} << "words.tsv" << false << ""
                                         << ""
                                         << "";
    // "my-id" has a hyphen but "my" names no language, so both codes stay empty.
    QTest::newRow("a hyphenated name that names no languages")
        << SourceFiles {{"my-id.tsv", "a\tb\n"}} << "my-id.tsv" << false << ""
        << ""
        << "";
}

// Checks the one SourceInfo reported for the single source.
void TestImportSources::sourcesDescribeThemselves()
{
    QFETCH(SourceFiles, files);
    QFETCH(QString, source);
    QFETCH(bool, reverse);

    const Result<PreparedImport> outcome = PrepareImport(write(files, {source}), reverse);

    if (!outcome)
        QFAIL(qPrintable(outcome.error().describe()));
    // One path in gives exactly one description out.
    QCOMPARE(outcome->sources.size(), 1);
    const SourceInfo &info = outcome->sources[0];
    QTEST(info.title, "title");
    QTEST(info.languages.from, "from");
    QTEST(info.languages.to, "to");
}

// 2000 lines in the first source are enough for several progress reports. The callback returns
// true to let preparation go on.
void TestImportSources::progressRunsToTheTotal()
{
    QByteArray tsv;
    for (int i = 0; i < 2000; ++i)
        tsv += "w" + QByteArray::number(i) + "\tm\n";
    const QStringList sources = write({{"a.tsv", tsv}, {"b.tsv", "x\ty\n"}}, {"a.tsv", "b.tsv"});
    QList<qint64> done;
    qint64 total = -1;

    const Result<PreparedImport> outcome = PrepareImport(sources, false, [&](qint64 d, qint64 t) {
        done.append(d);
        total = t;
        return true;
    });

    QVERIFY(outcome);
    // More than two reports are expected, so progress is reported during the work and not only at
    // the end.
    QVERIFY(done.size() > 2);
    QVERIFY(std::is_sorted(done.cbegin(), done.cend()));
    // The last report equals the total from the last call, so the reports reach the whole.
    QCOMPARE(done.last(), total);
}

// A callback that returns false on its first call must end preparation with a cancellation error
// and no prepared import.
void TestImportSources::cancelLeavesNoResult()
{
    const QStringList sources = write(dictdSource("d", freeDictRecords), {"d.index"});

    const Result<PreparedImport> outcome = PrepareImport(sources, false, [](qint64, qint64) { return false; });

    QVERIFY(!outcome);
    // The error must say it was cancelled, so it can be told apart from a read or format failure.
    QVERIFY(outcome.error().cancelled());
}

QTEST_GUILESS_MAIN(TestImportSources)
#include "tst_importsources.moc"
