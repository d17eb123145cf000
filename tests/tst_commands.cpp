/*
 * Tests the main window's commands as a user reaches them. It covers the shared mnuPopup actions
 * shown in the lstData and txtData context menus and their enabling against selection and undo
 * history. It also covers access letters in three languages, F10, Ctrl+Q, the lblStatus line after
 * Ctrl+Z and Ctrl+Y, and the window icons of dialogs. init writes fixture to path() and a second
 * dictionary, id-en.kvx, beside it. cleanup closes any popup or dialog still open, ends the
 * fixture and goes back to the C locale, so a language row does not carry over. Expected message
 * boxes are answered through setNextAnswer and recorded in messages.
 */
#include "contextmenu.h"
#include "ui/frmcariarti.h"
#include "ui/translations.h"
#include "window.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>

// The commands as the user finds them: the context menus of the word list
// and the meaning box, the access letters, F10, Keluar, the status line that
// says what an undo or a redo did, and the program's icon on its dialogs.
class TestCommands : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextMenusOfferTheCommandsWithTheirKeys_data();
    void contextMenusOfferTheCommandsWithTheirKeys();
    void contextCommandsDoWhatTheirKeysDo_data();
    void contextCommandsDoWhatTheirKeysDo();
    void contextCommandsAreEnabledOnlyWithSomethingToDo_data();
    void contextCommandsAreEnabledOnlyWithSomethingToDo();
    void accessLettersAreThereAndDistinctInEveryMenu_data();
    void accessLettersAreThereAndDistinctInEveryMenu();
    void f10OpensTheFirstMenu();
    void ctrlQClosesTheProgram_data();
    void ctrlQClosesTheProgram();
    void statusLineSaysWhatAnUndoOrRedoDid_data();
    void statusLineSaysWhatAnUndoOrRedoDid();
    void dialogsCarryTheProgramIcon();

private:
    void openActive();
    QAction *popupCommand(const char *name) const;

    // Two entries, with cat last at row 1.
    const QByteArray fixture = "apple\tapel\r\ncat\tkucing\r\n";
};

static const QLocale English(QStringLiteral("en_US"));

void TestCommands::init()
{
    begin();
    writeBytes(path(), fixture);
    writeBytes(QDir(folder->path()).filePath("id-en.kvx"), "apel\tapple\r\n");
}

void TestCommands::cleanup()
{
    // A context menu or F10's menu may still be open when a check fails partway.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    for (frmEdit *dialog : entryDialogs())
        dialog->close();
    end();
    (void)useLanguageOf(QLocale::c());
}

void TestCommands::openActive()
{
    window = openWindow(folder->path());
    window->activateWindow();
    // Waits for activation so that key clicks and shortcuts reach this window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

QAction *TestCommands::popupCommand(const char *name) const
{
    // Looks the action up by its object name among mnuPopup's children.
    return mnuPopup(*window)->findChild<QAction *>(QLatin1String(name));
}

void TestCommands::contextMenusOfferTheCommandsWithTheirKeys_data()
{
    QTest::addColumn<QString>("area");
    QTest::newRow("the word list") << "lstData";
    QTest::newRow("the meaning box, after its own Copy and Select All") << "txtData";
}

void TestCommands::contextMenusOfferTheCommandsWithTheirKeys()
{
    QFETCH(QString, area);
    openActive();

    QMenu *menu = openContextMenu(window->findChild<QAbstractScrollArea *>(area));
    QVERIFY(menu);
    QVERIFY(menu->isVisible());

    const QList<QAction *> commands = mnuPopup(*window)->actions();
    QStringList shown;
    for (const QAction *command : commands) {
        if (!command->isSeparator())
            shown.append(
                QStringLiteral("%1 %2").arg(QString(command->text()).remove('&'), command->shortcut().toString()));
    }
    QCOMPARE(shown,
             QStringList({"Tambah Kata Ctrl+T", "Perbaiki Kata Ctrl+P", "Hapus Kata Ctrl+H", "Urungkan Ctrl+Z",
                          "Ulangi Ctrl+Y"}));
    // The commands close the menu, in the order shown.
    QCOMPARE(menu->actions().mid(menu->actions().size() - commands.size()), commands);
    // The Edit menu stays hidden.
    QVERIFY(!mnuEdit(*window)->menuAction()->isVisible());
}

// The history set up before the context command runs.
enum class Before { Nothing, CatDeleted, CatDeletedAndUndone };

void TestCommands::contextCommandsDoWhatTheirKeysDo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Before>("before");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("Tambah Kata adds") << "mnuPopTambah" << Before::Nothing
                                      << QByteArray("apple\tapel\r\ncat\tkucing\r\ndog\tanjing\r\n");
    QTest::newRow("Perbaiki Kata edits the selected entry")
        << "mnuPopPerbaiki" << Before::Nothing << QByteArray("apple\tapel\r\ncat\tanjing\r\n");
    QTest::newRow("Hapus Kata deletes the selected entry")
        << "mnuPopHapus" << Before::Nothing << QByteArray("apple\tapel\r\n");
    QTest::newRow("Urungkan takes back a delete") << "mnuPopUrungkan" << Before::CatDeleted << fixture;
    QTest::newRow("Ulangi deletes again")
        << "mnuPopUlangi" << Before::CatDeletedAndUndone << QByteArray("apple\tapel\r\n");
}

void TestCommands::contextCommandsDoWhatTheirKeysDo()
{
    QFETCH(QString, command);
    QFETCH(Before, before);
    QFETCH(QByteArray, saved);
    openActive();
    if (before != Before::Nothing)
        QVERIFY(window->session().remove(window->session().target(1)));
    if (before == Before::CatDeletedAndUndone)
        QVERIFY(window->session().undo());
    // The last entry: cat, or apple once cat is gone.
    QVERIFY(lstData(*window)->setSelectedPosition(lstData(*window)->count() - 1));

    QMenu *menu = openContextMenu(lstData(*window));
    QVERIFY(menu);
    QAction *chosen = menu->findChild<QAction *>(command);
    QVERIFY(chosen);
    QVERIFY(chosen->isEnabled());
    // The menu is closed and the action is triggered directly, so the command runs as its key
    // would run it.
    menu->close();
    if (command == "mnuPopTambah" || command == "mnuPopPerbaiki") {
        // Tambah opens with an empty word, which is filled with "dog"; Perbaiki opens on cat, so
        // only its meaning becomes "anjing".
        whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
            if (dialog->txtKata->text().isEmpty())
                dialog->txtKata->setText("dog");
            dialog->txtArti->setText("anjing");
            // Calls btnOK_Click directly rather than clicking the button.
            dialog->btnOK_Click();
        });
    }
    setNextAnswer(QMessageBox::Yes, messages);
    chosen->trigger();
    // Only the delete asks.
    clearNextAnswers();

    QCOMPARE(readBytes(path()), saved);
}

void TestCommands::contextCommandsAreEnabledOnlyWithSomethingToDo_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QList<bool>>("enabled"); // add, edit, delete, undo, redo

    QTest::newRow("fresh, an entry selected") << QStringList() << true << QList<bool> {true, true, true, false, false};
    QTest::newRow("nothing selected") << QStringList() << false << QList<bool> {true, false, false, false, false};
    QTest::newRow("after a change") << QStringList {"add"} << true << QList<bool> {true, true, true, true, false};
    QTest::newRow("after its undo") << QStringList {"add", "undo"} << true
                                    << QList<bool> {true, true, true, false, true};
    QTest::newRow("one of two undone") << QStringList {"add", "add", "undo"} << true
                                       << QList<bool> {true, true, true, true, true};
    // Adding after an undo empties the redo history, so Ulangi is disabled again.
    QTest::newRow("a new change drops what was undone")
        << QStringList {"add", "undo", "add"} << true << QList<bool> {true, true, true, true, false};
}

void TestCommands::contextCommandsAreEnabledOnlyWithSomethingToDo()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, selected);
    QFETCH(QList<bool>, enabled);
    openActive();
    int added = 0;
    for (const QString &change : changes) {
        // Numbered words keep each add distinct: word1, word2.
        if (change == "add")
            QVERIFY(window->session().add(window->session().target(), QStringLiteral("word%1").arg(++added), "kata"));
        else
            QVERIFY(window->session().undo());
    }
    // Position -1 clears the selection, which disables edit and delete.
    QVERIFY(lstData(*window)->setSelectedPosition(selected ? 0 : -1));

    QMenu *menu = openContextMenu(lstData(*window));
    QVERIFY(menu);
    QList<bool> shown;
    for (const char *name : {"mnuPopTambah", "mnuPopPerbaiki", "mnuPopHapus", "mnuPopUrungkan", "mnuPopUlangi"})
        shown.append(popupCommand(name)->isEnabled());
    QCOMPARE(shown, enabled);
}

void TestCommands::accessLettersAreThereAndDistinctInEveryMenu_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("menu");
    // The C locale, English and Indonesian, each crossed with the menu bar, the three menus and
    // the two context menus.
    const std::pair<const char *, QLocale> locales[] = {
        {"as written", QLocale::c()}, {"English", English}, {"Indonesian", QLocale("id_ID")}};
    for (const auto &[language, locale] : locales) {
        for (const char *menu : {"menu bar", "mnuData", "mnuEdit", "mnuRiwayat", "lstData", "txtData"})
            QTest::addRow("%s, %s", menu, language) << locale << QString(menu);
    }
}

// Every command of ours has one access letter, and no two items of a menu
// share one; Qt's own Copy and Select All in the meaning box count too.
void TestCommands::accessLettersAreThereAndDistinctInEveryMenu()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, menu);
    (void)useLanguageOf(locale);
    openActive();

    QList<QAction *> items;
    QList<QAction *> ours;
    if (menu == "menu bar") {
        items = ours = window->menuBar()->actions();
    } else if (menu.startsWith("mnu")) {
        items = ours = window->findChild<QMenu *>(menu)->actions();
    } else {
        QMenu *shown = openContextMenu(window->findChild<QAbstractScrollArea *>(menu));
        QVERIFY(shown);
        items = shown->actions();
        // The shown menu also holds Qt's own items, which are checked only for clashes.
        ours = mnuPopup(*window)->actions();
    }
    QSet<QChar> letters;
    for (const QAction *item : std::as_const(items)) {
        if (item->isSeparator())
            continue;
        // Anything after a TAB in the text is dropped before the access letter is read.
        const QString text = item->text().section('\t', 0, 0);
        const QKeySequence letter = QKeySequence::mnemonic(text);
        if (ours.contains(item))
            QVERIFY2(!letter.isEmpty(), qPrintable(text));
        if (letter.isEmpty())
            continue;
        // Lower-cased so that 'T' and 't' count as the same letter.
        const QChar key = QChar(letter[0].key()).toLower();
        QVERIFY2(!letters.contains(key), qPrintable(text));
        letters.insert(key);
    }
    // A menu whose items all lack letters would otherwise pass with nothing checked.
    QVERIFY(!letters.isEmpty());
}

void TestCommands::f10OpensTheFirstMenu()
{
    openActive();

    // Sent to the search box, so F10 works with the focus there.
    QTest::keyClick(txtCari(*window), Qt::Key_F10);

    QTRY_COMPARE(QApplication::activePopupWidget(), mnuData(*window));
    QCOMPARE(window->menuBar()->activeAction(), mnuData(*window)->menuAction());
    QTest::keyClick(mnuData(*window), Qt::Key_Escape);
    // QTRY waits for Escape to close the menu.
    QTRY_VERIFY(!mnuData(*window)->isVisible());
}

void TestCommands::ctrlQClosesTheProgram_data()
{
    QTest::addColumn<bool>("aboutOpen");
    QTest::newRow("the window alone") << false;
    QTest::newRow("with About open beside it, which goes too") << true;
}

void TestCommands::ctrlQClosesTheProgram()
{
    QFETCH(bool, aboutOpen);
    openActive();
    if (aboutOpen) {
        // entryDialogs() counts the About window too, so it is 1 here.
        mnuTentang(*window)->trigger();
        QCOMPARE(entryDialogs().size(), 1);
        // The main window is made active again so that Ctrl+Q goes to it and not to About.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QTest::keyClick(txtCari(*window), Qt::Key_Q, Qt::ControlModifier);

    QVERIFY(!window->isVisible());
    // After closed windows are discarded, About must be gone, and the file must be unchanged.
    discardClosed();
    QVERIFY(entryDialogs().isEmpty());
    QCOMPARE(readBytes(path()), fixture);
}

// The history built before Ctrl+Z or Ctrl+Y is pressed.
enum class History { None, Added, AddedAndUndone, CatDeleted, AddedThenChangedElsewhere };

void TestCommands::statusLineSaysWhatAnUndoOrRedoDid_data()
{
    QTest::addColumn<History>("history");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("messageCount");

    QTest::newRow("an undone add") << History::Added << int(Qt::Key_Z) << "Diurungkan: tambah \"zzqtest\"" << 0;
    QTest::newRow("a redone add") << History::AddedAndUndone << int(Qt::Key_Y) << "Diulangi: tambah \"zzqtest\"" << 0;
    QTest::newRow("an undone delete") << History::CatDeleted << int(Qt::Key_Z) << "Diurungkan: hapus \"cat\"" << 0;
    QTest::newRow("nothing to undo") << History::None << int(Qt::Key_Z) << "Tidak ada yang dapat diurungkan" << 0;
    QTest::newRow("nothing to redo") << History::Added << int(Qt::Key_Y) << "Tidak ada yang dapat diulangi" << 0;
    QTest::newRow("a refused undo is told in a message, not as done")
        << History::AddedThenChangedElsewhere << int(Qt::Key_Z) << "" << 1;
}

void TestCommands::statusLineSaysWhatAnUndoOrRedoDid()
{
    QFETCH(History, history);
    QFETCH(int, key);
    QFETCH(QString, status);
    QFETCH(int, messageCount);
    openActive();
    switch (history) {
    case History::None:
        break;
    case History::Added:
    case History::AddedAndUndone:
    case History::AddedThenChangedElsewhere:
        QVERIFY(window->session().add(window->session().target(), "zzqtest", "uji"));
        break;
    case History::CatDeleted:
        QVERIFY(window->session().remove(window->session().target(1)));
        break;
    }
    if (history == History::AddedAndUndone)
        QVERIFY(window->session().undo());
    if (history == History::AddedThenChangedElsewhere)
        writeBytes(path(), "another\tlain\r\n");
    // The Ok answers the refusal message; clearNextAnswers drops it in rows that raise none.
    setNextAnswer(QMessageBox::Ok, messages);

    QTest::keyClick(txtCari(*window), Qt::Key(key), Qt::ControlModifier);

    clearNextAnswers();
    QCOMPARE(messages.size(), messageCount);
    auto *line = window->statusBar()->findChild<QLabel *>("lblStatus");
    QVERIFY(line);
    QCOMPARE(line->text(), status);
    QVERIFY(line->isVisible());
    // Under the client area, which keeps its size.
    QCOMPARE(window->centralWidget()->size(), QSize(334, 317));
    QVERIFY(window->statusBar()->geometry().top() > window->centralWidget()->geometry().bottom());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(line);
    QVERIFY(read);
    // The accessible name carries the same text, so assistive tools read what is shown.
    QCOMPARE(read->text(QAccessible::Name), status);
}

// Without the program's start-up none of these inherits an application icon:
// each carries the icon itself or takes the main window's.
void TestCommands::dialogsCarryTheProgramIcon()
{
    openActive();
    // One 32 by 32 size is what the program's icon offers.
    const QList<QSize> programIcon {QSize(32, 32)};

    bool boxChecked = false;
    whenModal<QMessageBox>(scope.get(), [&](QMessageBox *box) {
        boxChecked = true;
        QCOMPARE(box->windowIcon().availableSizes(), programIcon);
    });
    // With a null parent, the box cannot take an icon from a window.
    ShowMessage(nullptr, "Kamus tidak dapat dibaca", QMessageBox::Warning);
    QVERIFY(boxChecked);

    // The finder has the main window as parent, so it may take the icon from there.
    frmCariArti finder(window->session().lines(), window.get());
    QCOMPARE(finder.windowIcon().availableSizes(), programIcon);
    // The entry dialog is a window of its own, with no parent to take it from.
    frmEdit entry(window->session());
    QCOMPARE(entry.windowIcon().availableSizes(), programIcon);

    bool fileDialogChecked = false;
    whenModal<QFileDialog>(scope.get(), [&](QFileDialog *dialog) {
        fileDialogChecked = true;
        QCOMPARE(dialog->windowIcon().availableSizes(), programIcon);
        dialog->reject();
    });
    // The dialog was rejected in the callback, so the result is a cancelled error rather than a
    // path.
    const Result<QString> chosen = ChooseImportSource(window.get());
    QVERIFY(!chosen && chosen.error().cancelled());
    QVERIFY(fileDialogChecked);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
