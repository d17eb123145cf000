/*
 * Drives the edit command of a dictionary window opened on a given file. Each test selects an
 * entry, triggers the menu action, and answers any dialog from inside whenModal's callback. The
 * first check fills the dialog's two fields, presses Return in the meaning field with an OK
 * queued, then compares the bytes on disk, the selected position and the meaning shown. The second
 * check confirms that with nothing to edit no dialog appears and nothing changes. The window,
 * folder, scope and messages members are inherited from CommandFixture.
 */
#include "modal.h"
#include "window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Editing the selected entry through the "Perbaiki Kata" dialog.
class TestEditing : public CommandFixture
{
    Q_OBJECT

private slots:
    void okWritesTheEntryAndSelectsIt_data();
    void okWritesTheEntryAndSelectsIt();
    void nothingToEditOpensNoDialog_data();
    void nothingToEditOpensNoDialog();

private:
};

// wordGiven and meaningGiven are what the dialog's fields must hold when it opens. meaningAfter is
// the text shown afterwards, where each TAB appears as " =" followed by a line break.
void TestEditing::okWritesTheEntryAndSelectsIt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("wordGiven");
    QTest::addColumn<QString>("meaningGiven");
    // A null text leaves the field as it was given.
    QTest::addColumn<QString>("newWord");
    QTest::addColumn<QString>("newMeaning");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("meaningAfter");

    // Nothing is typed, yet "Apple" is written as "apple" and keeps position 0.
    QTest::newRow("OK without a change lower-cases the head word")
        << QByteArray("Apple\tapel\r\nbanana\tpisang\r\n") << 0 << "Apple"
        << "apel" << QString() << QString() << QByteArray("apple\tapel\r\nbanana\tpisang\r\n") << 0 << "apple =\napel";
    QTest::newRow("a meaning with several TABs is given and written back whole")
        << QByteArray("apple\tsatu\tdua\ttiga\r\n") << 0 << "apple"
        << "satu\tdua\ttiga" << QString() << QString() << QByteArray("apple\tsatu\tdua\ttiga\r\n") << 0
        << "apple =\nsatu =\ndua =\ntiga";
    // 40000 characters is more than QLineEdit's default maximum length of 32767, so a field using
    // that default would cut the meaning.
    const QByteArray longLine = "apple\t" + QByteArray(40000, 'x') + "\r\n";
    QTest::newRow("a meaning longer than a line edit's default limit is kept whole")
        << longLine << 0 << "apple" << QString(40000, 'x') << QString() << QString() << longLine << 0
        << "apple =\n" + QString(40000, 'x');
    // The meaning box's plain text reads a no-break space as a space.
    QTest::newRow("a no-break space in the meaning is written back as it was")
        << QByteArray("apple\tapel\xA0merah\r\n") << 0 << "apple" << QStringLiteral("apel\u00A0merah") << QString()
        << QString() << QByteArray("apple\tapel\xA0merah\r\n") << 0 << "apple =\napel merah";
    // Without a TAB the whole line is the word, so the meaning field starts empty.
    QTest::newRow("a line without a TAB is given with an empty meaning")
        << QByteArray("apple\r\nbanana\tpisang\r\n") << 0 << "apple"
        << "" << QString() << "apel" << QByteArray("apple\tapel\r\nbanana\tpisang\r\n") << 0 << "apple =\napel";
    // The blanks around each field go, but the double space inside the meaning is kept.
    QTest::newRow("OK without a change strips the blanks around the word and the meaning")
        << QByteArray(" apple \t apel  merah \r\nbanana\tpisang\r\n") << 0 << " apple "
        << " apel  merah " << QString() << QString() << QByteArray("apple\tapel  merah\r\nbanana\tpisang\r\n") << 0
        << "apple =\napel  merah";
    QTest::newRow("a new meaning replaces the old")
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\n") << 1 << "banana"
        << "pisang" << QString() << "pisang raja" << QByteArray("apple\tapel\r\nbanana\tpisang raja\r\n") << 1
        << "banana =\npisang raja";
    // "Coconut" is stored in lower case and sorts after cherry, so the selection moves from 0 to
    // 2.
    QTest::newRow("a renamed entry moves to its ordered place")
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n") << 0 << "apple"
        << "apel"
        << "Coconut" << QString() << QByteArray("banana\tpisang\r\ncherry\tceri\r\ncoconut\tapel\r\n") << 2
        << "coconut =\napel";
    // The existing "Apple" is kept, and the new "apple" line is selected at position 1.
    QTest::newRow("renaming onto a listed word writes a second entry and selects the one written")
        << QByteArray("Apple\tapel\r\nbanana\tpisang\r\n") << 1 << "banana"
        << "pisang"
        << "apple" << QString() << QByteArray("Apple\tapel\r\napple\tpisang\r\n") << 1 << "apple =\npisang";
}

void TestEditing::okWritesTheEntryAndSelectsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(int, selected);
    QFETCH(QString, wordGiven);
    QFETCH(QString, meaningGiven);
    QFETCH(QString, newWord);
    QFETCH(QString, newMeaning);
    QFETCH(QByteArray, fileAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QString, meaningAfter);
    window = openWindow(folder->path(), file);
    // The window is opened on the given bytes and the given row is selected before the command
    // runs.
    QVERIFY(lstData(*window)->setSelectedPosition(selected));

    bool shown = false;
    // The callback is registered before the trigger, and it answers the dialog while the command
    // runs.
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        shown = true;
        QCOMPARE(dialog->windowTitle(), "Perbaiki Kata");
        QCOMPARE(dialog->txtKata->text(), wordGiven);
        QCOMPARE(dialog->txtArti->text(), meaningGiven);
        if (!newWord.isNull())
            dialog->txtKata->setText(newWord);
        if (!newMeaning.isNull())
            dialog->txtArti->setText(newMeaning);
        // An OK is queued in case a message box appears after the dialog closes.
        setNextAnswer(QMessageBox::Ok, messages);
        // Return in the meaning field accepts the dialog.
        QTest::keyClick(dialog->txtArti, Qt::Key_Return);
    });
    mnuPerbaiki(*window)->trigger();

    QVERIFY(shown);
    // No message box was shown, so the queued OK went unused.
    QCOMPARE(messages, QList<Message>());
    // No entry dialog may remain open afterwards.
    QVERIFY(entryDialogs().isEmpty());
    QCOMPARE(readBytes(path()), fileAfter);
    QCOMPARE(lstData(*window)->selectedPosition(), selectedAfter);
    QCOMPARE(meaningShown(*window), meaningAfter);
}

void TestEditing::nothingToEditOpensNoDialog_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("selected");
    // A position of -1 leaves no entry selected.
    QTest::newRow("nothing selected") << QByteArray("apple\tapel\r\n") << -1;
    QTest::newRow("an empty dictionary") << QByteArray() << -1;
    // The entry at position 0 has an empty head word, so it counts as nothing to edit.
    QTest::newRow("the selected entry's head word is empty") << QByteArray("\ttanpa kata\r\napple\tapel\r\n") << 0;
}

void TestEditing::nothingToEditOpensNoDialog()
{
    QFETCH(QByteArray, file);
    QFETCH(int, selected);
    window = openWindow(folder->path(), file);
    QVERIFY(lstData(*window)->setSelectedPosition(selected));

    // Should a dialog come up after all, this ends it instead of waiting.
    bool shown = false;
    whenModal<frmEdit>(scope.get(), [&](frmEdit *) { shown = true; });
    mnuPerbaiki(*window)->trigger();
    // The object the unused callback was tied to is replaced, so that callback stays out of later
    // tests.
    scope = std::make_unique<QObject>();

    QVERIFY(!shown);
    QVERIFY(entryDialogs().isEmpty());
    // The file must be unchanged byte for byte, and the selection must stay where it was.
    QCOMPARE(readBytes(path()), file);
    QCOMPARE(lstData(*window)->selectedPosition(), selected);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
