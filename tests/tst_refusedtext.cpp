#include "modal.h"
#include "window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Text that a dictionary line cannot hold is refused by OK before anything
// is written, in the add dialog and in the edit dialog alike.
class TestRefusedText : public CommandFixture
{
    Q_OBJECT

private slots:
    void refusedWithTheOffendingCharacterNamed_data();
    void refusedWithTheOffendingCharacterNamed();
    void pastedLineBreakIsShownAndRefused();
};

void TestRefusedText::refusedWithTheOffendingCharacterNamed_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("message");

    QTest::newRow("a TAB in the word") << false << "ab\tc"
                                       << "x"
                                       << "Kata tidak boleh berisi karakter TAB (U+0009) !";
    QTest::newRow("a CR in the word") << false << "ab\rc"
                                      << "x"
                                      << "Kata tidak boleh berisi karakter CR (U+000D) !";
    QTest::newRow("an LF in the word") << false << "ab\nc"
                                       << "x"
                                       << "Kata tidak boleh berisi karakter LF (U+000A) !";
    QTest::newRow("a CR in the meaning") << false << "abc"
                                         << "x\ry"
                                         << "Arti tidak boleh berisi karakter CR (U+000D) !";
    QTest::newRow("an LF in the meaning") << false << "abc"
                                          << "x\ny"
                                          << "Arti tidak boleh berisi karakter LF (U+000A) !";
    QTest::newRow("a letter outside Windows-1252 in the word")
        << false << "łódź"
        << "kota"
        << "Karakter 'ł' (U+0142) pada Kata tidak dapat disimpan di kamus !";
    QTest::newRow("a letter outside Windows-1252 in the meaning")
        << false << "tokyo"
        << "kota 東京"
        << "Karakter '東' (U+6771) pada Arti tidak dapat disimpan di kamus !";
    QTest::newRow("a character beyond the first plane is named whole")
        << false << "smile"
        << "senyum 🙂"
        << "Karakter '🙂' (U+1F642) pada Arti tidak dapat disimpan di kamus !";
    QTest::newRow("an edit is refused the same way") << true << "apple"
                                                     << "satu\ndua"
                                                     << "Arti tidak boleh berisi karakter LF (U+000A) !";
    QTest::newRow("an edit's word is checked as well") << true << "ap\tple"
                                                       << "apel"
                                                       << "Kata tidak boleh berisi karakter TAB (U+0009) !";
}

void TestRefusedText::refusedWithTheOffendingCharacterNamed()
{
    QFETCH(bool, editing);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, message);
    const QByteArray file = "apple\tapel\r\ncherry\tceri\r\n";
    window = openWindow(folder->path(), file);

    bool shown = false;
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        shown = true;
        dialog->txtKata->setText(word);
        dialog->txtArti->setText(meaning);
        setNextAnswer(QMessageBox::Ok, messages);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);

        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->txtKata->text(), word.toLower());
        QCOMPARE(dialog->txtArti->text(), meaning);
    });
    if (editing)
        mnuPerbaiki(*window)->trigger();
    else
        mnuTambah(*window)->trigger();

    QVERIFY(shown);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0], okMessage(message, QMessageBox::Warning));
    QCOMPARE(readBytes(dictionaryIn(folder->path())), file);
    QCOMPARE(listedWords(*window), QStringList({"apple", "cherry"}));
}

// A one-line field keeps a pasted line break for OK to refuse; the wrapping
// meaning field does the same and shows a sign for each of its characters.
void TestRefusedText::pastedLineBreakIsShownAndRefused()
{
    const QByteArray file = "apple\tapel\r\n";
    window = openWindow(folder->path(), file);
    QGuiApplication::clipboard()->setText(QStringLiteral("satu\r\ndua"));

    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        dialog->txtKata->setText("banana");
        dialog->txtArti->paste();
        QCOMPARE(dialog->txtArti->text(), "satu\r\ndua");
        QCOMPARE(dialog->txtArti->document()->blockCount(), 1);
        QCOMPARE(dialog->txtArti->toPlainText(), QStringLiteral("satu\u240D\u240Adua"));
        setNextAnswer(QMessageBox::Ok, messages);
        QTest::keyClick(dialog->txtArti, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
    });
    mnuTambah(*window)->trigger();

    QCOMPARE(messages,
             QList<Message>({okMessage("Arti tidak boleh berisi karakter CR (U+000D) !", QMessageBox::Warning)}));
    QCOMPARE(readBytes(dictionaryIn(folder->path())), file);
}

QTEST_MAIN(TestRefusedText)
#include "tst_refusedtext.moc"
