/*
 * Feeds hand-built dictd index and data files through PrepareImport and checks the entries it
 * yields, along with its counts of unrepresentable entries and dropped characters. init gives each
 * test run its own folder inside one temporary directory. write puts a case's files there and
 * returns the d.index path, which is the only path PrepareImport is given for a dictd source.
 * lines decodes the prepared entries into strings that can be compared. Table-driven cases cover
 * how record text becomes one TAB-separated line and which file and reason a damaged source is
 * refused with. One large case checks that records read in separate shares are still merged.
 */
#include "fixture.h"
#include "import/prepareimport.h"
#include "importfixture.h"
#include "store/windows1252.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A dictd source's records as FreeDict and dictfmt write them, prepared for
// import: the lines the store would be given, and what was counted.
class TestDictdRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reads_data();
    void reads();
    void refusesDamagedSource_data();
    void refusesDamagedSource();
    void recordsFarApartMakeOneEntry();

private:
    QString write(const SourceFiles &files);
    static QStringList lines(const PreparedImport &prepared);

    // Built once with the test object and shared by every run; only the per-run folder beneath it
    // changes.
    QTemporaryDir dir;
    QString folder;
};

void TestDictdRecords::init()
{
    // Naming the folder after the function and the row tag, with spaces turned to hyphens, keeps
    // each row's files apart. For example, the row "a head line however it is spaced" gets
    // reads-a-head-line-however-it-is-spaced. A function without data rows gets its own name
    // followed by a single hyphen.
    folder = dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-'
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(folder));
}

// The returned path assumes the source is named d. Callers that write other files, such as a.tsv,
// ignore it.
QString TestDictdRecords::write(const SourceFiles &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeBytes(folder + '/' + file.key(), file.value());
    return folder + "/d.index";
}

// Entries come back as Windows-1252 bytes; decoding them lets rows compare against plain text such
// as "a\tb" for head word a with meaning b.
QStringList TestDictdRecords::lines(const PreparedImport &prepared)
{
    QStringList out;
    for (qsizetype i = 0; i < prepared.entries.size(); ++i)
        out.append(DecodeWindows1252(prepared.entries.line(i)));
    return out;
}

// Each row gives the source files, the expected entry lines in order, and the two counts
// PrepareImport should report.
void TestDictdRecords::reads_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("unrepresentable");
    QTest::addColumn<int>("dropped");

    // A link keeps the text after its first "|", so [[a|b|c]] gives b|c. [[|]] leaves nothing, and
    // the spaces on either side fold to one. [[tak]tutup]] stays as typed. The head line, with its
    // slashed pronunciation and <n>, adds no meaning.
    QTest::newRow("wiki links as their text; a link closes at its first \"]\" or not at all")
        << dictdSource("d",
                       {{"house",
                         "house /ha\xCA\x8As/ <n>\n"
                         "[[rumah|rumahnya]], [[wisma]], [[a|b|c]], [[tak]tutup]], x [[|]] y\n"}})
        << QStringList {"house\trumahnya, wisma, b|c, [[tak]tutup]], x y"} << 0 << 0;
    // "tepi 2." loses " 2.", while "dua2." keeps its number because no space comes before it. In
    // "1. a 1 2." the leading "1." is removed as a numbered-line mark and the trailing " 2." is
    // dropped, which leaves "a 1".
    QTest::newRow("a trailing sense number goes with the spaces before it, not one joined to a word")
        << dictdSource("d", {{"bank", "bank\ntepi 2.\n"}, {"kali", "kali\ndua2.\n"}, {"satu", "satu\n1. a 1 2.\n"}})
        << QStringList {"bank\ttepi", "kali\tdua2.", "satu\ta 1"} << 0 << 0;
    // berangkat (the first line) and jalan (numbered 2.) become translations joined by ", ". to
    // leave, to walk and to go away each become senses after "; ". "3." adds no text of its own.
    // "12.x" has no space after the dot, so it stays as written.
    QTest::newRow("numbered lines name translations, a number alone divides senses")
        << dictdSource("d", {{"pergi", "pergi <v>\nberangkat\nto leave\n2. jalan\nto walk\n3.\nto go away\n12.x\n"}})
        << QStringList {"pergi\tberangkat, jalan; to leave; to walk; to go away; 12.x"} << 0 << 0;
    // The parts come out as b,c, b, d, and b,. A comma without a following space never splits, and
    // the trailing ", " leaves its comma on the last part.
    QTest::newRow("translations part at \", \" alone, each trimmed and kept once")
        << dictdSource("d", {{"a", "a\nb,c, b , d,, b, \n"}}) << QStringList {"a\tb,c, b, d,, b,"} << 0 << 0;
    // The first "b, c" line gives the translations, so the second, which equals them joined, is
    // dropped. The second "d" repeats the sense just before it and is dropped too.
    QTest::newRow("a sense that is the translations joined, or one before, goes")
        << dictdSource("d", {{"a", "a\nb, c\nb, c\nd\nd\n"}}) << QStringList {"a\tb, c; d"} << 0 << 0;
    // The head word is written in lower case. buku and "printed pages" appear once although two
    // records carry them. The entry sits before cat because "Book" is the first record.
    QTest::newRow("records of one head word in any letter case make one entry where the first is")
        << dictdSource("d",
                       {{"Book", "Book <n>\nbuku\nprinted pages\n"},
                        {"cat", "cat\nkucing\n"},
                        {"book", "book <v>\npesan, buku\nprinted pages\nto reserve\n"},
                        {"BOOK", "BOOK\nkitab\n"}})
        << QStringList {"book\tbuku, pesan, kitab; printed pages; to reserve", "cat\tkucing"} << 0 << 0;
    // A CRLF ending and the trailing blank on the head line still leave "w" matching its head
    // word. The line holding only blanks and a TAB contributes nothing.
    QTest::newRow("white space of every kind is one space, and lines of it are none")
        << dictdSource("d",
                       {{"w",
                         "w \r\n \t\r\nsatu,\xC2\xA0"
                         "dua\xE2\x80\x83tiga\t\r\nempat\xE2\x80\xA8lima\n"}})
        << QStringList {"w\tsatu, dua tiga; empat lima"} << 0 << 0;
    // The head line matches the index word once letter case and runs of blanks are ignored, and
    // the entry takes the index word's spelling.
    QTest::newRow("a head line however it is spaced")
        << dictdSource("d", {{"ice cream", "  Ice\tCream  /a\xC9\xAAs/ <n>\nes krim\n"}})
        << QStringList {"ice cream\tes krim"} << 0 << 0;
    // When the first line does not match, it is kept whole, slashes included, as the first item.
    QTest::newRow("a first line that is not the head word is meaning")
        << dictdSource("d", {{"cat", "kucing /k/\nfeline\n"}}) << QStringList {"cat\tkucing /k/; feline"} << 0 << 0;
    // The control byte \x01 disappears without being counted, and the blanks around it fold to
    // one. Only a character within the meaning is lost, so unrepresentableEntries stays 0.
    QTest::newRow("characters Windows-1252 lacks: close forms, dropped, controls gone uncounted")
        << dictdSource("d",
                       {{"c",
                         "c\nkata\n\xCB\x88"
                         "ab \xC5\x9F \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \x01y \xCB\x98 z\n"}})
        << QStringList {QString::fromUtf8("c\tkata; ab s \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D y z")} << 0 << 1;
    QTest::newRow("a byte order mark before a record's text is not part of it") << dictdSource("d",
                                                                                               {{"d",
                                                                                                 "\xEF\xBB\xBF"
                                                                                                 "d\nsatu\n"}})
                                                                                << QStringList {"d\tsatu"} << 0 << 0;
    // The two records differ only in letter case, so they make one entry and the count is 1, not
    // 2. b is still read between them.
    QTest::newRow("a head word Windows-1252 cannot hold is left out once, however many records it has")
        << dictdSource("d",
                       {{"\xC5\x8B"
                         "a",
                         "\xC5\x8B"
                         "a\nx\n"},
                        {"b", "b\nz\n"},
                        {"\xC5\x8A"
                         "A",
                         "\xC5\x8A"
                         "A\ny\n"}})
        << QStringList {"b\tz"} << 1 << 0;
    // Both records give the index word followed by a TAB and an empty meaning. For spasi the lines
    // of blanks count as no text.
    QTest::newRow("a record without text is its index word alone")
        << dictdSource("d", {{"kosong", ""}, {"spasi", "  \n\t\n"}}) << QStringList {"kosong\t", "spasi\t"} << 0 << 0;
    // In dictd's base64 numbers A is 0 and E is 4. The record therefore spans the four bytes
    // a\nb\n of d.dict.
    QTest::newRow("a byte order mark before the index") << SourceFiles {{"d.index",
                                                                         "\xEF\xBB\xBF"
                                                                         "a\tA\tE\n"},
                                                                        {"d.dict", "a\nb\n"}}
                                                        << QStringList {"a\tb"} << 0 << 0;
    // The \xFF byte sits at offset 4, just past the only record's four bytes, so it is never
    // decoded.
    QTest::newRow("data that is not UTF-8 where no record points")
        << SourceFiles {{"d.index", "a\tA\tE\n"}, {"d.dict", "a\nb\n\xFF"}} << QStringList {"a\tb"} << 0 << 0;
    // The 00-database-short record never becomes an entry, and its bad text causes no failure.
    QTest::newRow("a fact about the dictionary that is not UTF-8 goes untold")
        << dictdSource("d", {{"00-database-short", "\xFF\n"}, {"a", "a\nb\n"}}) << QStringList {"a\tb"} << 0 << 0;
}

void TestDictdRecords::reads()
{
    QFETCH(SourceFiles, files);

    // One source is passed: the d.index path returned by write.
    const Result<PreparedImport> outcome = PrepareImport({write(files)}, false);

    // On failure the described error becomes the failure message, so a broken row shows why it was
    // refused.
    if (!outcome)
        QFAIL(qPrintable(outcome.error().describe()));
    QTEST(lines(*outcome), "expected");
    QTEST(int(outcome->unrepresentableEntries), "unrepresentable");
    QTEST(int(outcome->droppedCharacters), "dropped");
}

// Each row gives d.index and d.dict bytes, the file name the error must carry, and its exact
// detail text.
void TestDictdRecords::refusesDamagedSource_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    // Six bytes long; the two-byte character sits at offsets 3 and 4.
    const QByteArray cafe = "caf\xC3\xA9\n";
    // Offset A is 0 and length E is 4, so the record ends after the first byte of the two-byte
    // character.
    QTest::newRow("a record cut inside a character") << QByteArray("cafe\tA\tE\n") << cafe << "d.dict"
                                                     << "the text at byte offset 0 (line 1 of d.index) is not UTF-8";
    // G is 6, so the first record reads whole. The second starts at E, offset 4, on the
    // character's second byte and runs for C, two bytes.
    QTest::newRow("a record that starts inside a character")
        << QByteArray("cafe\tA\tG\ne\tE\tC\n") << cafe << "d.dict"
        << "the text at byte offset 4 (line 2 of d.index) is not UTF-8";
    QTest::newRow("an index line that is not UTF-8") << QByteArray("caf\xE9\tA\tG\n") << cafe << "d.index"
                                                     << "line 1 is not UTF-8 text";
    QTest::newRow("a record's text fails before a later line")
        << QByteArray("a\tA\tB\nb\t*\tA\n") << QByteArray("\xFF\n") << "d.dict"
        << "the text at byte offset 0 (line 1 of d.index) is not UTF-8";
    QTest::newRow("a line fails before a later record's text")
        << QByteArray("a\t*\tA\nb\tA\tB\n") << QByteArray("\xFF\n") << "d.index"
        << "line 1 has an offset or length that is not a base64 number";
    QTest::newRow("a record past the data fails before a later record's text")
        << QByteArray("\na\tA\tZ\nb\tA\tB\n") << QByteArray("\xFF\n") << "d.index"
        << "line 2 points past the end of d.dict (offset 0, length 25, but it holds 2 bytes)";
}

void TestDictdRecords::refusesDamagedSource()
{
    QFETCH(QByteArray, index);
    QFETCH(QByteArray, data);
    QFETCH(QString, file);

    // Both files are written under the names the source expects, and write supplies the d.index
    // path.
    const Result<PreparedImport> outcome = PrepareImport({write({{"d.index", index}, {"d.dict", data}})}, false);

    QVERIFY(!outcome);
    QCOMPARE(outcome.error().outcome, Failure::Outcome::BadInput);
    // Only the file name is compared, because the full path depends on the row's temporary folder.
    QCOMPARE(QFileInfo(outcome.error().path).fileName(), file);
    QTEST(outcome.error().detail, "reason");
}

// Thousands of records are read a share at a time: a head word's records in
// different shares still make one entry, and what is counted of each line
// stays with it, also where an earlier source has the line's head word.
void TestDictdRecords::recordsFarApartMakeOneEntry()
{
    // wordOf gives w100000 to w119999. Every word has the same length, so text order matches
    // numeric order.
    constexpr int Words = 20000;
    const auto wordOf = [](int i) { return "w" + QByteArray::number(100000 + i); };
    // Words with a character dropped and with a close form, far into the source.
    const QByteArray earlier = wordOf(9009) + "\tx\n" + wordOf(10007) + "\ty\n";
    QList<Record> records;
    // a.tsv is the first source, so its two lines lead the result.
    QStringList expected = {wordOf(9009) + "\tx", wordOf(10007) + "\ty"};
    QStringList closeForms;
    for (int i = 0; i < Words; ++i) {
        const QByteArray word = wordOf(i);
        // Each of the two remainders hits 20 of the 20000 words.
        const bool closeForm = i % 1000 == 7;
        const bool dropped = i % 1000 == 9;
        const QByteArray sense = closeForm ? "\xC5\x9F" : dropped ? "x\xC9\x99" : "s" + word;
        // Each record has a head line, a translation "t"+word, and one sense line.
        records.append({word, word + "\nt" + word + "\n" + sense + "\n"});
        // Words already in a.tsv get no line of their own and add nothing to closeForms.
        if (earlier.contains(word + '\t'))
            continue;
        const QString senseText = closeForm ? "s" : dropped ? "x" : "s" + word;
        // Every third word also gains the translation "u"+word from its second record, added after
        // all the first records.
        expected.append(word + "\tt" + word + (i % 3 == 0 ? ", u" + word : "") + "; " + senseText);
        if (closeForm)
            closeForms.append(word);
    }
    // The second records come after all 20000 first ones and repeat the head word in upper case,
    // so they land far from their first record.
    for (int i = 0; i < Words; i += 3)
        records.append({wordOf(i), wordOf(i).toUpper() + "\nu" + wordOf(i) + "\n"});
    write({{"a.tsv", earlier}});

    // a.tsv is listed first, and the dictd source's path is the one write returns.
    const Result<PreparedImport> outcome = PrepareImport({folder + "/a.tsv", write(dictdSource("d", records))}, false);

    QVERIFY(outcome);
    QCOMPARE(lines(*outcome), expected);
    // 20000 / 1000 gives 20 dropped-character words. w109009 is taken from a.tsv, which leaves 19.
    QCOMPARE(outcome->droppedCharacters, Words / 1000 - 1);
    QStringList noted;
    for (const QByteArray &word : outcome->closeFormWords)
        noted.append(QString::fromLatin1(word));
    // Sorting makes the order in which close forms were noted irrelevant; only the set of words is
    // compared.
    noted.sort();
    QCOMPARE(noted, closeForms);
}

QTEST_GUILESS_MAIN(TestDictdRecords)
#include "tst_dictdrecords.moc"
