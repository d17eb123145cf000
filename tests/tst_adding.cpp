/*
 * Drives the add-entry dialog from start to finish. Each test first registers a whenModal callback
 * that fills frmEdit's word and meaning boxes and confirms. It then triggers mnuTambah, and the
 * callback acts inside that modal run. The checks after trigger rely on the dialog having already
 * opened, run and closed. They compare the bytes on disk, the list selection, the meaning pane and
 * the message boxes captured in messages.
 */
#include "modal.h"
#include "window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Adding an entry through the "Tambah Kata" dialog.
class TestAdding : public CommandFixture
{
    Q_OBJECT

private slots:
    void newWordIsWrittenInItsPlace_data();
    void newWordIsWrittenInItsPlace();
    void emptyWordOrMeaningIsRefused_data();
    void emptyWordOrMeaningIsRefused();
    void wordAddedWithBlanksIsFoundByTypingIt();
    void listedWordIsRefused_data();
    void listedWordIsRefused();
    void longMeaningWrapsAndEnterSavesItAsOneLine();

private:
};

// Each row gives the file before, the typed word and meaning, the file after, the list row
// selected afterwards and the meaning pane text. For example, "banana" sorts between apple and
// cherry, so it is written second and row 1 is selected.
void TestAdding::newWordIsWrittenInItsPlace_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("meaningAfter");

    // Two entries with a TAB between word and meaning and CR LF line ends, so a new word can land
    // before, between or after them.
    const QByteArray ac = "apple\tapel\r\ncherry\tceri\r\n";
    QTest::newRow("a new word goes lower-cased between its neighbours")
        << ac << "BaNaNa"
        << "pisang" << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n") << 1 << "banana =\npisang";
    QTest::newRow("blanks around the word and the meaning are stripped and blanks inside kept")
        << ac << "  Big  Apple \t"
        << "\t apel  besar " << QByteArray("apple\tapel\r\nbig  apple\tapel  besar\r\ncherry\tceri\r\n") << 1
        << "big  apple =\napel  besar";
    // "\tdurian\r\n" trims to "durian", which sorts after cherry, so it becomes row 2.
    QTest::newRow("a TAB or a line break around the word is stripped like a blank")
        << ac << "\tdurian\r\n"
        << "buah" << QByteArray("apple\tapel\r\ncherry\tceri\r\ndurian\tbuah\r\n") << 2 << "durian =\nbuah";
    // The TAB inside the meaning is written as it is, and the pane shows it the same way as the
    // TAB between word and meaning.
    QTest::newRow("a TAB in the meaning is kept")
        << ac << "date"
        << "kurma\tbuah" << QByteArray("apple\tapel\r\ncherry\tceri\r\ndate\tkurma\tbuah\r\n") << 2
        << "date =\nkurma =\nbuah";
    // The expected bytes hold the lower-cased word, with each non-ASCII letter as a single byte of
    // the file's code page.
    QTest::newRow("letters of the file's code page beyond ASCII are written")
        << ac << "CAFÉ"
        << "kafe €" << QByteArray("apple\tapel\r\ncaf\xE9\tkafe \x80\r\ncherry\tceri\r\n") << 1 << "café =\nkafe €";
    // An empty QByteArray gives a dictionary with no entries, so the added entry is row 0.
    QTest::newRow("adding to an empty dictionary writes the only entry")
        << QByteArray() << "Apple"
        << "apel" << QByteArray("apple\tapel\r\n") << 0 << "apple =\napel";
}

void TestAdding::newWordIsWrittenInItsPlace()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QByteArray, fileAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QString, meaningAfter);
    window = openWindow(folder->path(), file);

    // Tells a dialog that never opened apart from one that opened and passed its checks.
    bool shown = false;
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        shown = true;
        QCOMPARE(dialog->windowTitle(), "Tambah Kata");
        dialog->txtKata->setText(word);
        dialog->txtArti->setText(meaning);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    mnuTambah(*window)->trigger();

    QVERIFY(shown);
    QVERIFY(messages.isEmpty());
    // An empty entryDialogs() shows that OK closed the dialog after saving.
    QVERIFY(entryDialogs().isEmpty());
    QCOMPARE(readBytes(path()), fileAfter);
    QCOMPARE(lstData(*window)->selectedPosition(), selectedAfter);
    QCOMPARE(meaningShown(*window), meaningAfter);
}

void TestAdding::emptyWordOrMeaningIsRefused_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("an empty word") << ""
                                   << "pisang";
    QTest::newRow("an empty meaning, with the word not yet lower-cased") << "BaNaNa"
                                                                         << "";
    QTest::newRow("both empty") << ""
                                << "";
    QTest::newRow("a word of blanks only") << "  "
                                           << "pisang";
    QTest::newRow("a meaning of blanks and TABs only") << "banana"
                                                       << " \t ";
}

void TestAdding::emptyWordOrMeaningIsRefused()
{
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    const QByteArray file = "apple\tapel\r\ncherry\tceri\r\n";
    window = openWindow(folder->path(), file);
    // Selecting row 1 first lets the last check show that a refused add leaves the selection where
    // it was.
    QVERIFY(lstData(*window)->setSelectedPosition(1));

    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        dialog->txtKata->setText(word);
        dialog->txtArti->setText(meaning);
        // Queued before the key press that raises the refusal, so the answer is ready when the
        // message box opens.
        setNextAnswer(QMessageBox::Ok, messages);
        // Return in the word box confirms the dialog like OK.
        QTest::keyClick(dialog->txtKata, Qt::Key_Return);

        QVERIFY(dialog->isVisible());
        // A refused entry is written back trimmed but not lower-cased: "BaNaNa" stays "BaNaNa",
        // while "  " becomes "".
        QCOMPARE(dialog->txtKata->text(), word.trimmed());
        QCOMPARE(dialog->txtArti->text(), meaning.trimmed());
    });
    mnuTambah(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0], okMessage("Isikan Kata Dan Arti !", QMessageBox::NoIcon));
    QCOMPARE(readBytes(path()), file);
    QCOMPARE(listedWords(*window), QStringList({"apple", "cherry"}));
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
}

void TestAdding::wordAddedWithBlanksIsFoundByTypingIt()
{
    window = openWindow(folder->path(), "apple\tapel\r\nzebra\tkuda belang\r\n");

    whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
        dialog->txtKata->setText("  spaced  ");
        dialog->txtArti->setText("berjarak");
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    mnuTambah(*window)->trigger();
    // Moving to row 0 first means that "spaced" is reached by typing in the search box rather than
    // left selected by the add.
    QVERIFY(lstData(*window)->setSelectedPosition(0));
    QTest::keyClicks(txtCari(*window), "spaced");

    QVERIFY(messages.isEmpty());
    QCOMPARE(lstData(*window)->selectedText(), "spaced");
    QCOMPARE(meaningShown(*window), "spaced =\nberjarak");
}

// The duplicate check ignores case: "Apple" is refused whether the file lists it in lower case,
// upper case or as typed.
void TestAdding::listedWordIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("listed in lower case") << QByteArray("apple\tapel\r\nbanana\tpisang\r\n");
    QTest::newRow("listed in upper case") << QByteArray("APPLE\tapel\r\nbanana\tpisang\r\n");
    QTest::newRow("listed as typed") << QByteArray("Apple\tapel\r\nbanana\tpisang\r\n");
}

void TestAdding::listedWordIsRefused()
{
    QFETCH(QByteArray, file);
    window = openWindow(folder->path(), file);
    QVERIFY(lstData(*window)->setSelectedPosition(1));

    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        dialog->txtKata->setText("Apple");
        dialog->txtArti->setText("buah");
        setNextAnswer(QMessageBox::Ok, messages);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);

        QVERIFY(dialog->isVisible());
        // The word box shows "apple", so the word was lower-cased before the duplicate check.
        QCOMPARE(dialog->txtKata->text(), "apple");
        QCOMPARE(dialog->txtArti->text(), "buah");
        // Behind the dialog the list shows the entry that is already there.
        QCOMPARE(lstData(*window)->selectedPosition(), 0);
        // The pane begins with the listed spelling, for example "APPLE =\napel" in the upper-case
        // row.
        QCOMPARE(meaningShown(*window), lstData(*window)->selectedText() + " =\napel");
    });
    mnuTambah(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0], okMessage("Kata ini sudah ada !", QMessageBox::Warning));
    QCOMPARE(readBytes(path()), file);
}

void TestAdding::longMeaningWrapsAndEnterSavesItAsOneLine()
{
    window = openWindow(folder->path(), "apple\tapel\r\n");
    // Twelve copies of a 34-character phrase joined by ", " give one line of 430 characters, far
    // wider than the meaning box.
    const QString meaning = QStringList(12, QStringLiteral("buah kuning yang panjang dan manis")).join(", ");

    int paragraphs = 0;
    int linesShown = 0;
    bool scrolledAtFirst = false;
    bool wholeWhenTaller = false;
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        QTest::keyClicks(dialog->txtKata, "banana");
        QTest::keyClicks(dialog->txtArti, meaning);
        paragraphs = dialog->txtArti->document()->blockCount();
        linesShown = dialog->txtArti->document()->firstBlock().layout()->lineCount();
        // A scroll range above zero means the wrapped text does not fit at the dialog's first
        // size.
        scrolledAtFirst = dialog->txtArti->verticalScrollBar()->maximum() > 0;
        // A taller dialog gives the meaning the room to show it all.
        dialog->resize(dialog->width() + 200, dialog->height() + 300);
        // qWaitFor polls while events run, because the box lays out again only after the resize is
        // processed.
        wholeWhenTaller = QTest::qWaitFor([&] { return dialog->txtArti->verticalScrollBar()->maximum() == 0; });
        // Return here saves the entry instead of adding a line break, and paragraphs was counted
        // before it.
        QTest::keyClick(dialog->txtArti, Qt::Key_Return);
    });
    mnuTambah(*window)->trigger();

    QCOMPARE(paragraphs, 1);
    QVERIFY2(linesShown > 2, qPrintable(QString::number(linesShown)));
    QVERIFY(scrolledAtFirst);
    QVERIFY(wholeWhenTaller);
    QVERIFY(entryDialogs().isEmpty());
    // The meaning is ASCII only, so toLatin1 gives exactly the bytes expected in the file.
    QCOMPARE(readBytes(path()), "apple\tapel\r\nbanana\t" + meaning.toLatin1() + "\r\n");
}

QTEST_MAIN(TestAdding)
#include "tst_adding.moc"
