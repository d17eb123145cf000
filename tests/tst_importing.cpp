#include "importfixture.h"
#include "modal.h"
#include "window.h"
#include "windows1252.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

// Importing another dictionary from the Dictionary menu: the file dialog, the
// progress dialog whose Cancel writes nothing, the summary of what was added,
// and a bad source or a file changed elsewhere reported with nothing lost.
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

private:
    QString source(const QString &name) const { return QDir(folder->path()).filePath(name); }
    void write(const SourceFiles &files);

    QStringList offeredFilters;
    const QByteArray fixture = "Apple\tapel\r\nmango\tmangga\r\n";
};

void TestImporting::write(const SourceFiles &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeBytes(source(file.key()), file.value());
}

void TestImporting::cancelInTheFileDialogChangesNothing()
{
    window = openWindow(folder->path(), fixture);
    QVERIFY(window->lstData->setSelectedPosition(1));

    setNextFileName({}, offeredFilters);
    // No message is expected: one that comes is noted, so that it fails the
    // test instead of waiting for ever.
    setNextAnswer(QMessageBox::Ok, messages);
    window->mnuImpor->trigger();

    QCOMPARE(offeredFilters, QStringList({"Semua kamus (*.index *.ifo *.tsv *.kvx)", "dictd (*.index)",
                                          "StarDict (*.ifo)", "Teks UTF-8, kata TAB arti (*.tsv)",
                                          "Brenvik Dictionary (*.kvx)"}));
    QCOMPARE(messages, QList<Message>());
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango"}));
    QCOMPARE(window->lstData->selectedPosition(), 1);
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
    window->mnuImpor->trigger();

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

    QTest::newRow("a TSV: existing lines kept as they are, new words lower-cased in their places")
        << fixture
        << SourceFiles {{"s.tsv", "apple\tapel merah\nBanana\tpisang\ncaf\xC3\xA9\tkafe\nzebra\tkuda belang\n"
                                  "\xE6\x97\xA5\xE6\x9C\xAC\tJepang\n"}}
        << "s.tsv"
        << QByteArray("Apple\tapel\r\nbanana\tpisang\r\ncaf\xE9\tkafe\r\nmango\tmangga\r\nzebra\tkuda belang\r\n")
        << "added 3, skipped 1 existing, 1 entries not representable in Windows-1252" << "Apple =\napel";
    QTest::newRow("a dictd dictionary into an empty dictionary")
        << QByteArray() << dictdSource("d", {{"cat", "cat\nkucing\n"}, {"dog", "dog\nanjing\n"}}, true)
        << "d.index" << QByteArray("cat\tkucing\r\ndog\tanjing\r\n")
        << "added 2, skipped 0 existing, 0 entries not representable in Windows-1252" << "cat =\nkucing";
    QTest::newRow("only words already there: the file stays as it was")
        << fixture << SourceFiles {{"s.tsv", "APPLE\tapel\nmango\tmangga muda\n"}} << "s.tsv" << fixture
        << "added 0, skipped 2 existing, 0 entries not representable in Windows-1252" << "Apple =\napel";
}

void TestImporting::newWordsAreWrittenAndSummedUp()
{
    QFETCH(QByteArray, file);
    QFETCH(SourceFiles, files);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, summary);
    QFETCH(QString, meaningAfter);
    window = openWindow(folder->path(), file);
    // Wherever the selection was, the import selects the first entry.
    (void)window->lstData->setSelectedPosition(window->lstData->count() - 1);
    write(files);

    setNextFileName(source(chosen), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    window->mnuImpor->trigger();

    QCOMPARE(messages, QList<Message>({okMessage(summary, QMessageBox::Information)}));
    QCOMPARE(readBytes(path()), fileAfter);
    QStringList listed;
    for (const QByteArray &line : fileAfter.split('\n')) {
        if (!line.isEmpty())
            listed.append(DecodeWindows1252(line.left(line.indexOf('\t'))));
    }
    QCOMPARE(listedWords(*window), listed);
    QCOMPARE(window->lstData->selectedPosition(), 0);
    QCOMPARE(meaningShown(*window), meaningAfter);
}

void TestImporting::badSourceIsReportedAndLosesNothing_data()
{
    QTest::addColumn<SourceFiles>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a TSV line without a TAB")
        << SourceFiles {{"t.tsv", "a\t1\nb 2\n"}} << "t.tsv" << "t.tsv" << "line 2 has no TAB";
    QTest::newRow("a dictd index without its data")
        << SourceFiles {{"d.index", dictdSource("d", {{"cat", "cat\nkucing\n"}}).value("d.index")}} << "d.index"
        << "d.dict.dz" << "missing";
    QTest::newRow("a StarDict dictionary with a wrong magic line")
        << SourceFiles {{"s.ifo", "StarDict dict ifo file\nversion=2.4.2\n"}} << "s.ifo" << "s.ifo" << "magic line";
    QTest::newRow("a file of an unknown kind")
        << SourceFiles {{"a.csv", "a,b\n"}} << "a.csv" << "a.csv" << "not a dictd .index";
}

void TestImporting::badSourceIsReportedAndLosesNothing()
{
    QFETCH(SourceFiles, files);
    QFETCH(QString, chosen);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    window = openWindow(folder->path(), fixture);
    QVERIFY(window->lstData->setSelectedPosition(1));
    write(files);

    setNextFileName(source(chosen), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    window->mnuImpor->trigger();

    QCOMPARE(messages.size(), 1);
    const Message &shown = messages[0];
    QCOMPARE(shown.title, "Brenvik Dictionary");
    QCOMPARE(shown.icon, QMessageBox::Warning);
    const QString prefix = "Kamus tidak dapat diimpor:\n" + source(named) + "\n\n";
    QVERIFY2(shown.text.startsWith(prefix), qPrintable(shown.text));
    QVERIFY2(shown.text.endsWith("\n\nIsi kamus tidak berubah."), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "mango"}));
    QCOMPARE(window->lstData->selectedPosition(), 1);
}

void TestImporting::fileChangedElsewhereIsReportedAndReloaded()
{
    window = openWindow(folder->path(), fixture);
    const QByteArray foreign = "Apple\tapel\r\ncherry\tceri\r\nmango\tmangga\r\n";
    writeBytes(path(), foreign);
    write({{"s.tsv", "banana\tpisang\n"}});

    setNextFileName(source("s.tsv"), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    window->mnuImpor->trigger();

    QCOMPARE(messages, QList<Message>({okMessage("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n"
                                                     + path() + "\n\nKamus dimuat ulang; silakan ulangi perubahan Anda.",
                                                 QMessageBox::Warning)}));
    QCOMPARE(readBytes(path()), foreign);
    QCOMPARE(listedWords(*window), QStringList({"Apple", "cherry", "mango"}));

    // Repeated on the reloaded file, the import goes through.
    setNextFileName(source("s.tsv"), offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages);
    window->mnuImpor->trigger();

    QCOMPARE(messages.size(), 2);
    QCOMPARE(readBytes(path()), "Apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\nmango\tmangga\r\n");
}

QTEST_MAIN(TestImporting)
#include "tst_importing.moc"
