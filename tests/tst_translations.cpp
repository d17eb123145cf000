/*
 * Tests that the program's texts appear in English only when the UI language is English, and
 * exactly as written in the source otherwise, with the C and POSIX locales counted as not English.
 * Each test switches language with useLanguageOf, opens a window on a small dictionary in a
 * temporary folder, and reads texts from widgets, actions, modal dialogs, message boxes and the
 * status bar. The fixture base provides the folder, the window, captured messages and modal hooks.
 * Init writes both dictionary files, and cleanup closes dialogs and goes back to the C locale's
 * texts so the next test starts from the written wording.
 */
#include "contextmenu.h"
#include "modal.h"
#include "ui/exportdialogs.h"
#include "ui/frmcariarti.h"
#include "ui/searchhint.h"
#include "ui/translations.h"
#include "window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The program's texts in English under an English UI language, and exactly
// as written under any other, the C locale included.
class TestTranslations : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyAnEnglishUiLanguageLoadsTheTranslation_data();
    void onlyAnEnglishUiLanguageLoadsTheTranslation();
    void mainWindowShowsTheLanguageLoaded_data();
    void mainWindowShowsTheLanguageLoaded();
    void messagesKeepTheirPlaceholdersInEnglish();
    void findCountsInEnglish_data();
    void findCountsInEnglish();
    void searchHintsInEnglish_data();
    void searchHintsInEnglish();
    void entryDialogFacesInEnglish_data();
    void entryDialogFacesInEnglish();
    void okAddsOrReplacesUnderTheEnglishCaptions_data();
    void okAddsOrReplacesUnderTheEnglishCaptions();
    void standardButtonsInOneLanguage_data();
    void standardButtonsInOneLanguage();
    void deleteQuestionInOneLanguage_data();
    void deleteQuestionInOneLanguage();
    void meaningBoxMenuInOneLanguage_data();
    void meaningBoxMenuInOneLanguage();
    void statusLineInEnglish_data();
    void statusLineInEnglish();
    void exportCountsInEnglish_data();
    void exportCountsInEnglish();

private:
    void openUnder(const QLocale &locale);

    // The English-Indonesian dictionary, with two entries and CR LF endings. Tests that refuse or
    // cancel compare the file with it byte for byte to prove nothing was saved.
    const QByteArray fixture = "apple\tapel\r\ncherry\tceri\r\n";
};

static const QLocale English(QStringLiteral("en_US"));

void TestTranslations::init()
{
    begin();
    // The second file gives the Indonesian-English direction one entry, so switching direction has
    // a dictionary to open.
    writeBytes(path(), fixture);
    writeBytes(QDir(folder->path()).filePath("id-en.kvx"), "apel\tapple\r\n");
}

void TestTranslations::cleanup()
{
    // The About dialog is still open after its test because opening it does not block, so every
    // entry dialog is closed before end.
    for (frmEdit *dialog : entryDialogs())
        dialog->close();
    end();
    // The next test, like every other test program, sees the texts as written.
    (void)useLanguageOf(QLocale::c());
}

// The language is set before the window opens, so the window is built under it.
void TestTranslations::openUnder(const QLocale &locale)
{
    (void)useLanguageOf(locale);
    window = openWindow(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestTranslations::onlyAnEnglishUiLanguageLoadsTheTranslation_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QLocale("en_US") << true;
    QTest::newRow("en_GB") << QLocale("en_GB") << true;
    // English with no country given also loads the translation, because only the language is
    // checked, not the country.
    QTest::newRow("English without a country") << QLocale(QLocale::English) << true;
    QTest::newRow("id_ID") << QLocale("id_ID") << false;
    // C and POSIX are not English here, so texts stay as written.
    QTest::newRow("C") << QLocale::c() << false;
    QTest::newRow("POSIX") << QLocale("POSIX") << false;
    QTest::newRow("another language") << QLocale("de_DE") << false;
}

void TestTranslations::onlyAnEnglishUiLanguageLoadsTheTranslation()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    // Twice English first: a change of language must leave no translator of
    // an earlier one behind.
    QVERIFY(useLanguageOf(English));
    QVERIFY(useLanguageOf(English));

    // useLanguageOf returns whether it loaded the translation, so it is true only for the English
    // rows.
    QCOMPARE(useLanguageOf(locale), english);
    QCOMPARE(QCoreApplication::translate("EditCommands", "&Tambah"), english ? "&Add" : "&Tambah");
    // The text is looked up by its whole source string, %1 and %2 included, so the translation
    // must keep both placeholders.
    QCOMPARE(QCoreApplication::translate("main", "Folder kamus tidak dapat disiapkan:\n%1\n\n%2"),
             english ? "The dictionary folder could not be prepared:\n%1\n\n%2"
                     : "Folder kamus tidak dapat disiapkan:\n%1\n\n%2");
}

void TestTranslations::mainWindowShowsTheLanguageLoaded_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("indonesianToEnglish");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("shown");

    // Each entry names the object holding the text (empty for the window itself), the property to
    // read, and the wording as written and in English. indonesianToEnglish switches the window's
    // direction first.
    struct Text
    {
        const char *what;
        bool indonesianToEnglish;
        const char *object;
        const char *property;
        const char *asWritten;
        const char *english;
    };
    // Some texts, such as the search label and About, read the same in both languages, so their
    // rows only check that loading a translation leaves them alone.
    const Text texts[] = {
        {"caption", false, "", "windowTitle", "Brenvik Dictionary V1.0: Inggris-Indonesia",
         "Brenvik Dictionary V1.0: English-Indonesian"},
        {"caption of the other direction", true, "", "windowTitle", "Brenvik Dictionary V1.0: Indonesia-Inggris",
         "Brenvik Dictionary V1.0: Indonesian-English"},
        {"search label", false, "Label1", "text", "Search", "Search"},
        {"search box tip", false, "txtCari", "toolTip", "Cari Kata", "Search for a word"},
        {"word list tip", false, "lstData", "toolTip", "Daftar Kata", "Word list"},
        {"meaning tip", false, "txtData", "toolTip", "Arti", "Meaning"},
        {"Dictionary menu", false, "mnuData", "title", "Dictionary", "Dictionary"},
        {"English-Indonesian", false, "mnuEnId", "text", "Inggris - Indonesia", "English - Indonesian"},
        {"Indonesian-English", false, "mnuIdEn", "text", "Indonesia - Inggris", "Indonesian - English"},
        {"find in meanings", false, "mnuCariArti", "text", "Cari dalam Arti...", "Search in Meanings..."},
        {"import", false, "mnuImpor", "text", "Impor Kamus...", "Import Dictionary..."},
        {"export", false, "mnuEkspor", "text", "Ekspor Kamus...", "Export Dictionary..."},
        {"quit", false, "mnuKeluar", "text", "Keluar", "Quit"},
        {"Edit menu", false, "mnuEdit", "title", "Edit", "Edit"},
        {"add", false, "mnuTambah", "text", "Tambah", "Add"},
        {"edit", false, "mnuPerbaiki", "text", "Perbaiki", "Edit"},
        {"delete", false, "mnuHapus", "text", "Hapus", "Delete"},
        {"undo", false, "mnuUrungkan", "text", "Urungkan", "Undo"},
        {"redo", false, "mnuUlangi", "text", "Ulangi", "Redo"},
        {"About", false, "mnuTentang", "text", "About", "About"},
        {"add from the context menu", false, "mnuPopTambah", "text", "Tambah Kata", "Add Word"},
        {"edit from the context menu", false, "mnuPopPerbaiki", "text", "Perbaiki Kata", "Edit Word"},
        {"delete from the context menu", false, "mnuPopHapus", "text", "Hapus Kata", "Delete Word"},
        {"undo from the context menu", false, "mnuPopUrungkan", "text", "Urungkan", "Undo"},
        {"redo from the context menu", false, "mnuPopUlangi", "text", "Ulangi", "Redo"},
    };
    const std::pair<const char *, QLocale> locales[] = {
        {"en_US", English}, {"id_ID", QLocale("id_ID")}, {"C", QLocale::c()}};
    // Every text is checked under each of the three locales, so each table entry becomes three
    // test rows.
    for (const auto &[name, locale] : locales) {
        for (const Text &text : texts) {
            // Only the English locale expects the translated wording; id_ID and C both expect the
            // text as written.
            const bool english = locale.language() == QLocale::English;
            QTest::addRow("%s, %s", text.what, name)
                << locale << text.indonesianToEnglish << QString(text.object) << QByteArray(text.property)
                << QString(english ? text.english : text.asWritten);
        }
    }
}

void TestTranslations::mainWindowShowsTheLanguageLoaded()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, indonesianToEnglish);
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, shown);
    openUnder(locale);
    if (indonesianToEnglish)
        mnuIdEn(*window)->trigger();

    // The menu actions belong to their menus, deeper down than the window.
    QObject *holder = object.isEmpty() ? window.get() : window->findChild<QObject *>(object);
    QVERIFY2(holder, qPrintable(object));
    // Menu texts carry their access letter's &.
    QCOMPARE(holder->property(property).toString().remove('&'), shown);
}

void TestTranslations::messagesKeepTheirPlaceholdersInEnglish()
{
    openUnder(English);
    (void)lstData(*window)->setSelectedPosition(0);
    // Answering No keeps the file unchanged, which the last comparison checks.
    setNextAnswer(QMessageBox::No, messages);
    mnuHapus(*window)->trigger();

    // The English question must carry the word where the source placeholder stood. The icon, the
    // buttons and Yes as the default button are part of the captured message too.
    const Message asked {"Delete Entry", "Are you sure you want to delete the word 'apple'?", QMessageBox::Warning,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    QCOMPARE(messages, QList<Message>({asked}));
    QCOMPARE(readBytes(path()), fixture);
}

void TestTranslations::findCountsInEnglish_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("count");
    // Counts choose singular or plural by number: 1 result and 1 whole-word match, but 2 results
    // and 0 whole-word matches.
    QTest::newRow("one result") << English << "apel"
                                << "1 result, 1 whole-word match";
    // Both meanings, apel and ceri, contain e, but neither is the whole word e.
    QTest::newRow("two results") << English << "e"
                                 << "2 results, 0 whole-word matches";
    // With no result, the whole-word part is left out altogether.
    QTest::newRow("no result") << English << "zzz"
                               << "0 results";
    QTest::newRow("one result as written") << QLocale::c() << "apel"
                                           << "1 hasil, 1 kata utuh";
    QTest::newRow("two results as written") << QLocale::c() << "e"
                                            << "2 hasil, 0 kata utuh";
}

void TestTranslations::findCountsInEnglish()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, query);
    QFETCH(QString, count);
    openUnder(locale);
    // The finder searches the open session's lines, so it sees the two fixture entries.
    frmCariArti finder(window->session().lines(), window.get());
    QCOMPARE(finder.windowTitle(), locale == English ? "Search in Meanings" : "Cari dalam Arti");

    finder.txtCariArti->setText(query);
    // QTRY_VERIFY polls until isSearching is false, so the count is read only after the search has
    // ended.
    QTRY_VERIFY(!finder.isSearching());
    QCOMPARE(finder.lblJumlah->text(), count);
}

void TestTranslations::searchHintsInEnglish_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    // aple lacks one letter of apple and gets it suggested; xyzzy resembles no entry and is
    // reported as not found.
    QTest::newRow("a spelling") << English << "aple"
                                << "Did you mean: apple";
    QTest::newRow("nothing near") << English << "xyzzy"
                                  << "Not found: xyzzy";
    QTest::newRow("a spelling as written") << QLocale::c() << "aple"
                                           << "Mungkin maksud Anda: apple";
    QTest::newRow("nothing near as written") << QLocale::c() << "xyzzy"
                                             << "Tidak ada: xyzzy";
    // house gets its own wording, different from the not-found hint, in both languages.
    QTest::newRow("a missing word") << English << "house"
                                    << "house: not in this dictionary";
    QTest::newRow("a missing word as written") << QLocale::c() << "house"
                                               << "house: tidak ada di kamus ini";
}

void TestTranslations::searchHintsInEnglish()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    openUnder(locale);

    QTest::keyClicks(txtCari(*window), typed);

    // The hint is read from the label's accessible name, and QTRY_COMPARE waits for it to change
    // after typing.
    QTRY_COMPARE(lblHint(*window)->accessibleName(), hint);
}

void TestTranslations::entryDialogFacesInEnglish_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("editing");
    // editing says whether the dialog shows the word box and OK rather than the About label and
    // Close.
    QTest::newRow("adding") << "mnuTambah"
                            << "Add Word" << true;
    QTest::newRow("editing") << "mnuPerbaiki"
                             << "Edit Word" << true;
    // About reuses the entry dialog but shows its About label and Close button instead.
    QTest::newRow("About") << "mnuTentang"
                           << "About" << false;
}

void TestTranslations::entryDialogFacesInEnglish()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(bool, editing);
    openUnder(English);
    (void)lstData(*window)->setSelectedPosition(0);

    // checked proves the check ran, so a dialog that never appeared fails the test instead of
    // passing it unchecked.
    bool checked = false;
    const auto check = [&](frmEdit *dialog) {
        checked = true;
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->txtKata->isVisible(), editing);
        QCOMPARE(dialog->btnOK->isVisible(), editing);
        QCOMPARE(dialog->Label4->isVisible(), !editing);
        QCOMPARE(dialog->Command1->isVisible(), !editing);
        // Every label's text is checked whether or not it is visible in this mode.
        QCOMPARE(dialog->btnOK->text(), "OK");
        QCOMPARE(dialog->Label1->text(), "Word");
        QCOMPARE(dialog->Label2->text(), "Meaning");
        QCOMPARE(dialog->Command1->text(), "Close");
        QCOMPARE(dialog->Label3->text(), "About");
        QCOMPARE(dialog->Label6->text(), "Copyright (c) 2026 Brenvik Dictionary");
    };
    QAction *action = window->findChild<QAction *>(command);
    QVERIFY(action);
    // Add and Edit open the dialog modally, so the check must be registered before triggering.
    // About returns at once, so its dialog is found afterwards.
    if (editing) {
        whenModal<frmEdit>(scope.get(), check);
        action->trigger();
    } else {
        action->trigger();
        const QList<frmEdit *> dialogs = entryDialogs();
        QCOMPARE(dialogs.size(), 1);
        check(dialogs.first());
    }
    QVERIFY(checked);
}

void TestTranslations::okAddsOrReplacesUnderTheEnglishCaptions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QList<Message>>("refused");
    QTest::addColumn<QByteArray>("saved");

    // Refused rows expect no message besides the refusal and the fixture unchanged on disk.
    const QList<Message> none;
    // The new word lands between apple and cherry.
    QTest::newRow("adding adds") << "mnuTambah"
                                 << "banana"
                                 << "pisang" << none << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n");
    // Editing keeps the selected word, apple, and replaces only its meaning.
    QTest::newRow("editing replaces") << "mnuPerbaiki"
                                      << "apple"
                                      << "buah apel" << none << QByteArray("apple\tbuah apel\r\ncherry\tceri\r\n");
    QTest::newRow("adding an existing word is refused")
        << "mnuTambah"
        << "cherry"
        << "ceri" << QList<Message>({okMessage("This word already exists!", QMessageBox::Warning)}) << fixture;
    QTest::newRow("an empty meaning is refused")
        << "mnuTambah"
        << "banana"
        << "" << QList<Message>({okMessage("Fill in both Word and Meaning!", QMessageBox::NoIcon)}) << fixture;
    QTest::newRow("a TAB in the word is refused, naming the field")
        << "mnuTambah"
        << "ba\tnana"
        << "pisang"
        << QList<Message>({okMessage("Word must not contain the character TAB (U+0009)!", QMessageBox::Warning)})
        << fixture;
    // The message names the character, its code point and the field it was typed in.
    QTest::newRow("a character the file cannot hold is refused, naming the field")
        << "mnuPerbaiki"
        << "apple"
        << "\u0430pel"
        << QList<Message>({okMessage("The character '\u0430' (U+0430) in Meaning cannot be stored in the dictionary!",
                                     QMessageBox::Warning)})
        << fixture;
}

void TestTranslations::okAddsOrReplacesUnderTheEnglishCaptions()
{
    QFETCH(QString, command);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QList<Message>, refused);
    QFETCH(QByteArray, saved);
    openUnder(English);
    (void)lstData(*window)->setSelectedPosition(0);

    // Only a refusal shows a message box, so an answer is queued only then. messages records every
    // box that appeared, so success must leave it empty.
    if (!refused.isEmpty())
        setNextAnswer(QMessageBox::Ok, messages);
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        dialog->txtKata->setText(word);
        dialog->txtArti->setText(meaning);
        dialog->btnOK_Click();
    });
    // Triggering the command runs the modal dialog, and the hook registered above fills in both
    // fields and clicks OK.
    window->findChild<QAction *>(command)->trigger();

    QCOMPARE(messages, refused);
    QCOMPARE(readBytes(path()), saved);
}

static const QLocale Indonesian(QStringLiteral("id_ID"));

void TestTranslations::standardButtonsInOneLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // Only Indonesian changes Qt's own buttons; every other language, C and German included, shows
    // Qt's English texts.
    const QStringList english {"&Yes", "&No", "OK", "Cancel", "Close"};
    const QStringList indonesian {"&Ya", "&Tidak", "OK", "Batal", "Tutup"};
    QTest::newRow("id_ID") << Indonesian << indonesian;
    QTest::newRow("Indonesian without a country") << QLocale(QLocale::Indonesian) << indonesian;
    QTest::newRow("en_US") << English << english;
    QTest::newRow("C") << QLocale::c() << english;
    QTest::newRow("another language") << QLocale("de_DE") << english;
    QTest::newRow("English after Indonesian") << English << english;
}

// Qt's own buttons, which no text of the program names.
void TestTranslations::standardButtonsInOneLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    // Indonesian first: a change of language must leave no translator of an
    // earlier one behind.
    (void)useLanguageOf(Indonesian);
    (void)useLanguageOf(locale);

    const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok,
                                                   QMessageBox::Cancel, QMessageBox::Close};
    // One box holding all five standard buttons lets the test read each button's text in a single
    // place.
    QMessageBox box(QMessageBox::Question, "title", "text",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    QStringList shown;
    for (QMessageBox::StandardButton button : buttons)
        shown.append(box.button(button)->text());
    QCOMPARE(shown, texts);
}

void TestTranslations::deleteQuestionInOneLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("shown"); // title, text, Yes, No
    QTest::newRow("id_ID") << Indonesian
                           << QStringList {"Hapus Data", "Anda yakin ingin menghapus kata 'apple' ?", "&Ya", "&Tidak"};
    QTest::newRow("en_US") << English
                           << QStringList {"Delete Entry", "Are you sure you want to delete the word 'apple'?", "&Yes",
                                           "&No"};
    // Under C the program's title and question stay as written while Qt's buttons are English,
    // which is the mix the user really sees.
    QTest::newRow("C, as written") << QLocale::c()
                                   << QStringList {"Hapus Data", "Anda yakin ingin menghapus kata 'apple' ?", "&Yes",
                                                   "&No"};
}

// The real box, as the user sees it.
void TestTranslations::deleteQuestionInOneLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, shown);
    openUnder(locale);
    (void)lstData(*window)->setSelectedPosition(0);

    QStringList seen;
    // The delete question is modal, so it is read and answered No from a hook registered before
    // triggering.
    whenModal<QMessageBox>(scope.get(), [&](QMessageBox *box) {
        seen = {box->windowTitle(), box->text(), box->button(QMessageBox::Yes)->text(),
                box->button(QMessageBox::No)->text()};
        // No keeps the fixture unchanged, which the last comparison checks.
        box->button(QMessageBox::No)->click();
    });
    mnuHapus(*window)->trigger();

    QCOMPARE(seen, shown);
    QCOMPARE(readBytes(path()), fixture);
}

void TestTranslations::meaningBoxMenuInOneLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // Copy and Select All come from Qt and the rest from the program. id_ID translates both,
    // English translates the program's commands, and C leaves the program's commands as written
    // beside Qt's English ones.
    QTest::newRow("id_ID") << Indonesian << QStringList {"&Salin",      "Pilih Semua", "&Tambah Kata", "&Perbaiki Kata",
                                                         "&Hapus Kata", "&Urungkan",   "U&langi"};
    QTest::newRow("en_US") << English << QStringList {"&Copy",        "Select All", "&Add Word", "&Edit Word",
                                                      "&Delete Word", "&Undo",      "&Redo"};
    QTest::newRow("C, as written") << QLocale::c()
                                   << QStringList {"&Copy",       "Select All", "&Tambah Kata", "&Perbaiki Kata",
                                                   "&Hapus Kata", "&Urungkan",  "U&langi"};
}

// Qt's own Copy and Select All beside the program's commands.
void TestTranslations::meaningBoxMenuInOneLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    openUnder(locale);

    // A null menu means no context menu opened for the meaning box.
    QMenu *menu = openContextMenu(txtData(*window));
    QVERIFY(menu);
    QCOMPARE(commandTexts(menu), texts);
    menu->close();
}

void TestTranslations::statusLineInEnglish_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("status");
    // Keys are stored as ints and cast back for the keystroke; Ctrl+Z undoes the add, and Ctrl+Y
    // redoes it.
    QTest::newRow("undone") << int(Qt::Key_Z) << "Undone: add \"banana\"";
    QTest::newRow("redone") << int(Qt::Key_Y) << "Redone: add \"banana\"";
}

void TestTranslations::statusLineInEnglish()
{
    QFETCH(int, key);
    QFETCH(QString, status);
    openUnder(English);
    // The add goes straight through the session, so the undo history holds the add of banana
    // without a dialog.
    QVERIFY(window->session().add(window->session().target(), "banana", "pisang"));
    // For redo, the add is undone first so there is something to redo.
    if (key == Qt::Key_Y)
        QVERIFY(window->session().undo());

    // The shortcut is sent to the search box, so it must reach the undo and redo commands from
    // there.
    QTest::keyClick(txtCari(*window), Qt::Key(key), Qt::ControlModifier);

    // The status label is found by its object name under the status bar.
    QCOMPARE(window->statusBar()->findChild<QLabel *>("lblStatus")->text(), status);
}

void TestTranslations::exportCountsInEnglish_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("text");
    // Each count chooses singular or plural on its own: 1 entry and 1 line here, 2 entries and 2
    // lines below.
    QTest::newRow("one of each") << English << 1 << 1
                                 << "1 entry exported to:\n/k/a.tsv\n\n1 line without a word left out.";
    // With nothing left out, the second paragraph is dropped entirely.
    QTest::newRow("two entries, none left out") << English << 2 << 0 << "2 entries exported to:\n/k/a.tsv";
    QTest::newRow("two of each") << English << 2 << 2
                                 << "2 entries exported to:\n/k/a.tsv\n\n2 lines without a word left out.";
    QTest::newRow("two of each as written")
        << QLocale::c() << 2 << 2 << "2 entri diekspor ke:\n/k/a.tsv\n\n2 baris tanpa kata dilewati.";
}

void TestTranslations::exportCountsInEnglish()
{
    QFETCH(QLocale, locale);
    QFETCH(int, entries);
    QFETCH(int, leftOut);
    QFETCH(QString, text);
    (void)useLanguageOf(locale);
    // ExportSummaryText needs no window, so only the language is switched before it is called.
    QCOMPARE(ExportSummaryText({entries, leftOut, {"/k/a.tsv"}}), text);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
