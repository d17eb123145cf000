#include "importfixture.h"
#include "modal.h"
#include "store/windows1252.h"
#include "window.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

// Importing another dictionary from the Dictionary menu: the file dialog, the
// progress dialog whose Cancel writes nothing, the confirmation before
// anything is written, the summary of what was added, and a bad source or a
// file changed elsewhere reported with nothing lost.
class TestImporting : public CommandFixture
{
    Q_OBJECT

private slots:
    void cancelInTheFileDialogChangesNothing();
    void cancelInTheProgressDialogWritesNothing();
    void newWordsAreWrittenAndSummedUp_data();
    void newWordsAreWrittenAndSummedUp();
    void badSourceIsReportedAndLosesNothing_data();
    void badSourceIsReportedAndLosesNothing();
    void fileChangedElsewhereIsReportedAndReloaded();
    void confirmationNamesSourceAndDirection_data();
    void confirmationNamesSourceAndDirection();

private:
    QString source(const QString &name) const { return QDir(folder->path()).filePath(name); }
    void write(const SourceFiles &files);

    QStringList offeredFilters;
    const QByteArray fixture = "Apple\tapel\r\nmango\tmangga\r\n";
};

namespace {

// "přetočený", which Windows-1252 holds only as "pretocený".
const QByteArray twisted = "p\xC5\x99"
                           "eto\xC4\x8D"
                           "en\xC3\xBD";

// The confirmation's counts: new, already there, changed to close forms.
QString counts(int added, int existing, int closeForms)
{
    return QString("Entri baru: %1\nSudah ada, dibiarkan: %2\nArti diubah ke bentuk terdekat: %3")
        .arg(added)
        .arg(existing)
        .arg(closeForms);
}

SourceFiles dictdTitled(const QString &name, const QByteArray &title)
{
    return dictdSource(name, {{"00-database-short", "00-database-short\n " + title + "\n"}, {"cat", "cat\nkucing\n"}});
}

} // namespace

void TestImporting::write(const SourceFiles &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeBytes(source(file.key()), file.value());
}

void TestImporting::cancelInTheFileDialogChangesNothing()
{
    window = openWindow(folder->path(), fixture);
    QVERIFY(lstData(*window)->setSelectedPosition(1));

    setNextFileName({}, offeredFilters);
    // No message is expected: one that comes is noted, so that it fails the
    // test instead of waiting for ever.
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(offeredFilters,
             QStringList({"Semua kamus (*.index *.ifo *.tsv *.kvx)", "dictd (*.index)", "StarDict (*.ifo)",
                          "Teks UTF-8, kata TAB arti (*.tsv)", "Brenvik Dictionary (*.kvx)"}));
    QCOMPARE(messages, QList<Message>());
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango"}));
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
}

void TestImporting::cancelInTheProgressDialogWritesNothing()
{
    window = openWindow(folder->path(), fixture);
    // Large enough that the dialog reports progress many times before the end.
    QByteArray big;
    for (int i = 0; i < 200000; ++i)
        big += "word" + QByteArray::number(i) + "\tkata " + QByteArray::number(i) + '\n';
    write({{"big.tsv", big}});

    bool cancelled = false;
    setNextFileName(source("big.tsv"), offeredFilters);
    whenModal<QProgressDialog>(scope.get(), [&cancelled](QProgressDialog *progress) {
        QCOMPARE(progress->labelText(), "Mengimpor big.tsv ...");
        QVERIFY(progress->value() < progress->maximum());
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), "Batal");
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = progress->wasCanceled();
    });
    // No message is expected: one that comes is noted, so that it fails the
    // test instead of waiting for ever.
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QVERIFY(cancelled);
    QCOMPARE(messages, QList<Message>());
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango"}));
}

void TestImporting::newWordsAreWrittenAndSummedUp_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("meaningAfter");
    QTest::addColumn<QString>("counted");

    QTest::newRow("a TSV: existing lines kept as they are, new words lower-cased in their places")
        << fixture
        << SourceFiles {{"s.tsv",
                         "apple\tapel merah\nBanana\tpisang\ncaf\xC3\xA9\tkafe\nzebra\tkuda belang\n"
                         "\xE6\x97\xA5\xE6\x9C\xAC\tJepang\n"}}
        << "s.tsv"
        << QByteArray("Apple\tapel\r\nbanana\tpisang\r\ncaf\xE9\tkafe\r\nmango\tmangga\r\nzebra\tkuda belang\r\n")
        << "added 3, skipped 1 existing, 1 entries not representable in Windows-1252, 0 meanings changed to close forms"
        << "Apple =\napel" << counts(3, 1, 0);
    QTest::newRow("a dictd dictionary into an empty dictionary")
        << QByteArray() << dictdSource("d", {{"cat", "cat\nkucing\n"}, {"dog", "dog\nanjing\n"}}, true) << "d.index"
        << QByteArray("cat\tkucing\r\ndog\tanjing\r\n")
        << "added 2, skipped 0 existing, 0 entries not representable in Windows-1252, 0 meanings changed to close forms"
        << "cat =\nkucing" << counts(2, 0, 0);
    QTest::newRow("only words already there: the file stays as it was")
        << fixture << SourceFiles {{"s.tsv", "APPLE\tapel\nmango\tmangga muda\n"}} << "s.tsv" << fixture
        << "added 0, skipped 2 existing, 0 entries not representable in Windows-1252, 0 meanings changed to close forms"
        << "Apple =\napel" << counts(0, 2, 0);
    // A meaning given close forms under a head word already there is left
    // alone, so it is not counted.
    QTest::newRow("meanings changed to close forms, counted apart from the entries left out")
        << fixture
        << SourceFiles {{"s.tsv",
                         "apple\t" + twisted + "\nbent\t" + twisted
                             + "\n\xC5\x8B\tx\nsmile\t\xF0\x9F\x98\x80 senyum\n"}}
        << "s.tsv" << QByteArray("Apple\tapel\r\nbent\tpretocen\xFD\r\nmango\tmangga\r\nsmile\tsenyum\r\n")
        << "added 2, skipped 1 existing, 1 entries not representable in Windows-1252, 1 meanings changed to close forms"
        << "Apple =\napel" << counts(2, 1, 1);
}

void TestImporting::newWordsAreWrittenAndSummedUp()
{
    QFETCH(QByteArray, file);
    QFETCH(SourceFiles, files);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, summary);
    QFETCH(QString, meaningAfter);
    QFETCH(QString, counted);
    window = openWindow(folder->path(), file);
    const qsizetype listedBefore = lstData(*window)->count();
    // Wherever the selection was, the import selects the first entry.
    (void)lstData(*window)->setSelectedPosition(lstData(*window)->count() - 1);
    write(files);

    setNextFileName(source(chosen), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages); // the confirmation
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].text.endsWith("\n\n" + counted), qPrintable(messages[0].text));
    QCOMPARE(messages[1], okMessage(summary, QMessageBox::Information));
    QCOMPARE(readBytes(path()), fileAfter);
    QStringList listed;
    for (const QByteArray &line : fileAfter.split('\n')) {
        if (!line.isEmpty())
            listed.append(DecodeWindows1252(line.left(line.indexOf('\t'))));
    }
    QCOMPARE(listedWords(*window), listed);
    QCOMPARE(lstData(*window)->selectedPosition(), 0);
    QCOMPARE(meaningShown(*window), meaningAfter);
    // The status line says what the import did, as it does for an undo.
    QVERIFY2(lblStatus(*window)->text().startsWith("Diimpor dari "), qPrintable(lblStatus(*window)->text()));
    QVERIFY2(lblStatus(*window)->text().endsWith(QStringLiteral(": %1 entri baru").arg(listed.size() - listedBefore)),
             qPrintable(lblStatus(*window)->text()));
}

void TestImporting::badSourceIsReportedAndLosesNothing_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a TSV line without a TAB") << SourceFiles {{"t.tsv", "a\t1\nb 2\n"}} << "t.tsv"
                                              << "t.tsv"
                                              << "Isi berkas rusak"
                                              << "line 2 has no TAB";
    QTest::newRow("a dictd index without its data")
        << SourceFiles {{"d.index", dictdSource("d", {{"cat", "cat\nkucing\n"}}).value("d.index")}} << "d.index"
        << "d.dict.dz"
        << "Tidak ditemukan"
        << "missing";
    QTest::newRow("a StarDict dictionary with a wrong magic line")
        << SourceFiles {{"s.ifo", "StarDict dict ifo file\nversion=2.4.2\n"}} << "s.ifo"
        << "s.ifo"
        << "Isi berkas rusak"
        << "magic line";
    QTest::newRow("a file of an unknown kind") << SourceFiles {{"a.csv", "a,b\n"}} << "a.csv"
                                               << "a.csv"
                                               << "Bukan jenis kamus yang dikenal"
                                               << "not a dictd .index";
}

void TestImporting::badSourceIsReportedAndLosesNothing()
{
    QFETCH(SourceFiles, files);
    QFETCH(QString, chosen);
    QFETCH(QString, named);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    window = openWindow(folder->path(), fixture);
    QVERIFY(lstData(*window)->setSelectedPosition(1));
    write(files);

    setNextFileName(source(chosen), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    const Message &shown = messages[0];
    QCOMPARE(shown.title, "Brenvik Dictionary");
    QCOMPARE(shown.icon, QMessageBox::Warning);
    const QString prefix = "Kamus tidak dapat diimpor:\n" + source(named) + "\n\n";
    QVERIFY2(shown.text.startsWith(prefix), qPrintable(shown.text));
    QVERIFY2(shown.text.endsWith("\n\nIsi kamus tidak berubah."), qPrintable(shown.text));
    // What went wrong in the interface's words, the source's own as the detail.
    QVERIFY2(shown.text.contains(what + ". Rincian: "), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango"}));
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
}

void TestImporting::fileChangedElsewhereIsReportedAndReloaded()
{
    window = openWindow(folder->path(), fixture);
    const QByteArray foreign = "Apple\tapel\r\ncherry\tceri\r\nmango\tmangga\r\n";
    writeBytes(path(), foreign);
    write({{"s.tsv", "banana\tpisang\n"}});

    setNextFileName(source("s.tsv"), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages); // the confirmation
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1],
             okMessage("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n" + path()
                           + "\n\nKamus dimuat ulang; silakan ulangi perubahan Anda.",
                       QMessageBox::Warning));
    QCOMPARE(readBytes(path()), foreign);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "cherry", "mango"}));

    // Repeated on the reloaded file, the import goes through.
    setNextFileName(source("s.tsv"), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(messages.size(), 4);
    QCOMPARE(readBytes(path()), "Apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\nmango\tmangga\r\n");
}

void TestImporting::confirmationNamesSourceAndDirection_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");

    QTest::newRow("a dictd whose short name states the window's direction")
        << "en-id" << dictdTitled("eng-ind", "English-Indonesian FreeDict Dictionary") << "eng-ind.index"
        << "Impor \"English-Indonesian FreeDict Dictionary\" (eng-ind.index) ke kamus Inggris-Indonesia?\n"
           "Bahasa sumber: Inggris-Indonesia.\n\n"
            + counts(1, 0, 0)
        << QMessageBox::Question << QMessageBox::Ok;
    QTest::newRow("a Dutch-Indonesian dictd into English-Indonesian")
        << "en-id" << dictdTitled("nld-ind", "Dutch-Indonesian FreeDict Dictionary ver. 0.1") << "nld-ind.index"
        << "Impor \"Dutch-Indonesian FreeDict Dictionary ver. 0.1\" (nld-ind.index) ke kamus Inggris-Indonesia?\n"
           "Bahasa sumber: Belanda-Indonesia.\n\n"
           "Perhatian: sumber ini kamus Belanda-Indonesia, sedangkan kamus ini Inggris-Indonesia.\n\n"
            + counts(1, 0, 0)
        << QMessageBox::Warning << QMessageBox::Cancel;
    QTest::newRow("a StarDict whose book name states no languages")
        << "id-en" << starDictSource("s", {{"cat", "kucing"}, {"mango", "mangga"}}) << "s.ifo"
        << "Impor \"test\" (s.ifo) ke kamus Indonesia-Inggris?\n\n" + counts(1, 1, 0) << QMessageBox::Question
        << QMessageBox::Ok;
    QTest::newRow("FreeDict's name of the window's direction in the file name")
        << "id-en" << SourceFiles {{"freedict-ind-eng.tsv", "kucing\tcat\n"}} << "freedict-ind-eng.tsv"
        << "Impor freedict-ind-eng.tsv ke kamus Indonesia-Inggris?\nBahasa sumber: Indonesia-Inggris.\n\n"
            + counts(1, 0, 0)
        << QMessageBox::Question << QMessageBox::Ok;
    QTest::newRow("FreeDict's name of the other direction in the file name")
        << "id-en" << SourceFiles {{"eng-ind.tsv", "cat\tkucing\n"}} << "eng-ind.tsv"
        << "Impor eng-ind.tsv ke kamus Indonesia-Inggris?\nBahasa sumber: Inggris-Indonesia.\n\n"
           "Perhatian: sumber ini kamus Inggris-Indonesia, sedangkan kamus ini Indonesia-Inggris.\n\n"
            + counts(1, 0, 0)
        << QMessageBox::Warning << QMessageBox::Cancel;
    QTest::newRow("no languages stated") << "en-id"
                                         << SourceFiles {{"words.tsv", "apple\tapel\nbent\t" + twisted + "\n"}}
                                         << "words.tsv"
                                         << "Impor words.tsv ke kamus Inggris-Indonesia?\n\n" + counts(1, 1, 1)
                                         << QMessageBox::Question << QMessageBox::Ok;
}

void TestImporting::confirmationNamesSourceAndDirection()
{
    QFETCH(QString, direction);
    QFETCH(SourceFiles, files);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    const QByteArray file = "Apple\tapel\r\nmango\tmangga\r\n\r\nzebra\tkuda belang";
    const QString dictionary = QDir(folder->path()).filePath(direction + ".kvx");
    writeBytes(dictionary, file);
    window = openWindow(folder->path());
    if (direction == "id-en")
        mnuIdEn(*window)->trigger();
    write(files);

    setNextFileName(source(chosen), offeredFilters);
    // Cancel, then a box that must not come: noted, so that it fails the test.
    setNextAnswer(QMessageBox::Cancel, messages);
    setNextAnswer(QMessageBox::Ok, messages);
    mnuImpor(*window)->trigger();

    QCOMPARE(messages,
             QList<Message>({{"Impor Kamus", text, icon, QMessageBox::Ok | QMessageBox::Cancel, defaultButton}}));
    QCOMPARE(readBytes(dictionary), file);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango", "zebra"}));
    QVERIFY(!window->session().canUndo());
}

QTEST_MAIN(TestImporting)
#include "tst_importing.moc"
