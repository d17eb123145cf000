#include "ui/frmmain.h"

#include "domain/headwordposition.h"
#include "state/windowstate.h"
#include "ui/announcement.h"
#include "ui/busystate.h"
#include "ui/editcommands.h"
#include "ui/frmcariarti.h"
#include "ui/historycommands.h"
#include "ui/lineeditaccessible.h"
#include "ui/meaningview.h"
#include "ui/menubarkeys.h"
#include "ui/messages.h"
#include "ui/programicon.h"
#include "ui/searchhint.h"
#include "ui/transfercommands.h"
#include "ui/wordlist.h"
#include "wordforms/lookupword.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

namespace {

// An entry as a screen reader says it: the head word, then the meaning.
QString spokenEntry(const QString &line)
{
    return QStringLiteral("%1: %2").arg(HeadWord(line), Meaning(line));
}

} // namespace

frmMain::frmMain(const QString &folder, const QString &stateFile, QWidget *parent)
    : QMainWindow(parent)
    , folder(folder)
    , stateFile(stateFile)
{
    setWindowTitle(tr("Brenvik Dictionary V1.0"));
    // Its dialogs and boxes take it from here.
    setWindowIcon(ProgramIcon());
    InstallLineEditAccessible();
    createControls();
    createMenus();

    // After the window's own handlers of the list and the hint, which make
    // the selection they count.
    edits = new EditCommands(this, dictionary, ui.lstData, ui.txtData, modalWait);
    history = new HistoryCommands(
        {this, edits->aboutAction(), &dictionary, &modalWait, ui.txtCari, ui.lblHint, ui.lstData, ui.lblKept});
    connect(edits, &EditCommands::done, this, &frmMain::showStatus);
    connect(history, &HistoryCommands::done, this, &frmMain::showStatus);
    connect(history, &HistoryCommands::directionWanted, this,
            [this](Direction wanted) { directionItem(wanted)->setChecked(true); });
    connect(&dictionary, &DictionarySession::tableChanged, this, &frmMain::refill);
    connect(&dictionary, &DictionarySession::currentChanged, this, &frmMain::showCurrent);

    // The client area's least size makes the window's: whatever stands
    // above or below it adds only its own height.
    resize(minimumSizeHint());
    keptGeometry = readWindowGeometry(stateFile);
    if (!restoreGeometry(keptGeometry))
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));

    Form_Load();
}

void frmMain::createControls()
{
    ui.setupUi(this, lookUps);
    new MenuBarKeys(this, ui.txtCari);
    connect(ui.lblHint, &SearchHint::offerChosen, this, &frmMain::chooseOffer);
    connect(ui.lblHint, &SearchHint::hintShown, this, &frmMain::sayHint);
    ui.txtCari->installEventFilter(this);
    connect(ui.txtCari, &QLineEdit::textChanged, this, &frmMain::txtCari_Change);
    connect(ui.lstData, &WordList::selectionEvent, this, &frmMain::lstData_Click);
    centralWidget()->installEventFilter(this);
}

void frmMain::createMenus()
{
    for (const Direction direction : Direction::All) {
        connect(directionItem(direction), &QAction::toggled, this, [this, direction](bool checked) {
            if (checked)
                chooseDirection(direction);
        });
    }
    connect(ui.mnuCariArti, &QAction::triggered, this, &frmMain::mnuCariArti_Click);
    connect(ui.mnuImpor, &QAction::triggered, this, &frmMain::mnuImpor_Click);
    connect(ui.mnuEkspor, &QAction::triggered, this, &frmMain::mnuEkspor_Click);
    connect(ui.mnuKeluar, &QAction::triggered, this, &frmMain::mnuKeluar_Click);
}

QAction *frmMain::directionItem(Direction direction) const
{
    return direction == Direction::EnglishIndonesian ? ui.mnuEnId : ui.mnuIdEn;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        ui.layOut(centralWidget()->size());
    if (watched != ui.txtCari)
        return QMainWindow::eventFilter(watched, event);
    // The search box would take these for undoing its own typing.
    if (event->type() == QEvent::ShortcutOverride
        && edits->isUndoKey(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            txtCari_Enter();
            return true;
        }
        int keyCode = keyEvent->key();
        txtCari_KeyDown(keyCode, keyEvent->modifiers());
        if (keyCode == 0)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A state that cannot be kept only means the next start is centred; one
    // that did not change is not written again.
    if (const QByteArray geometry = saveGeometry(); !stateFile.isEmpty() && geometry != keptGeometry)
        (void)writeWindowGeometry(stateFile, geometry);
    QMainWindow::closeEvent(event);
}

void frmMain::Form_Load()
{
    ui.mnuEnId->setChecked(true);
}

void frmMain::chooseDirection(Direction chosen)
{
    shown = chosen;
    // The search box keeps the focus, and a screen reader says the caption's
    // change only when the window has it. iconText() is the menu item's
    // caption without its access letter, as it is said. Said first: the
    // hint the new dictionary brings follows it.
    const QString spoken = directionItem(chosen)->iconText();
    Announce(this, Subject::Direction, spoken);
    history->setDirection(chosen);
    otherLines.reset();
    LoadDictionary(QDir(folder).filePath(chosen.fileName()));
    // Made while the window was busy reading, without the focus to say it.
    if (ui.txtCari->hasFocus())
        Announce(this, Subject::Hint, ui.lblHint->accessibleName());
    setWindowTitle(chosen == Direction::EnglishIndonesian ? tr("Brenvik Dictionary V1.0: Inggris-Indonesia")
                                                          : tr("Brenvik Dictionary V1.0: Indonesia-Inggris"));
    // Qt tells no one of a new caption.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    ui.txtCari->setAccessibleDescription(spoken);
}

void frmMain::mnuImpor_Click()
{
    const ModalWait::Command command(modalWait);
    if (const std::optional<TransferDone> imported = ImportCommand(this, dictionary, shown)) {
        showStatus(imported->status);
        ShowMessage(this, imported->summary, QMessageBox::Information);
    }
}

void frmMain::mnuEkspor_Click()
{
    const ModalWait::Command command(modalWait);
    // The direction shown when asked for, whatever the dialogs let happen
    // meanwhile.
    ExportOptions options;
    options.title = tr("Brenvik Dictionary %1").arg(directionItem(shown)->iconText());
    options.language = shown.headWords();
    options.irregular = lookUps.irregularFormsOf(shown.headWords());
    if (const std::optional<TransferDone> exported = ExportCommand(this, dictionary, options)) {
        showStatus(exported->status);
        ShowMessage(this, exported->summary, QMessageBox::Information);
    }
}

void frmMain::LoadDictionary(const QString &path)
{
    Result<> read;
    {
        const BusyState busy(this, ui.lstData);
        read = dictionary.open(path);
    }
    if (!read)
        ReportUnreadableDictionary(this, read.error());
}

void frmMain::refill()
{
    ui.lstData->showTable(&dictionary.lines());
    // What the text stands for may have changed with the head words.
    showHint();
}

void frmMain::showCurrent(qsizetype position)
{
    if (ui.lstData->selectedPosition() != position)
        (void)ui.lstData->setSelectedPosition(int(position));
}

void frmMain::mnuCariArti_Click()
{
    const ModalWait::Command command(modalWait);
    // A copy of the table, so that what it searches stays as it is while it
    // is open; its position is chosen only in the table it was found in.
    const LineTable searched = dictionary.lines();
    const EntryTarget table = dictionary.target();
    frmCariArti finder(searched, this);
    if (finder.exec() == QDialog::Accepted && dictionary.holds(table))
        (void)ui.lstData->setSelectedPosition(finder.selectedPosition());
}

void frmMain::lstData_Click()
{
    // With nothing selected the box keeps the meaning it showed last.
    const int position = ui.lstData->selectedPosition();
    dictionary.setCurrent(position);
    if (position < 0 || position >= dictionary.lines().size())
        return;
    const QString line = dictionary.lines().at(position);
    ui.txtData->showEntry(line);
    // The focus stays in the search box, which a screen reader keeps
    // reading: the entry found is its description, and is said at once.
    // Moving in the list itself, the reader says the row.
    const QString entry = spokenEntry(line);
    ui.txtCari->setAccessibleDescription(entry);
    // Not again for the entry a miss comes back to, which stayed in view.
    if (ui.txtCari->hasFocus() && entry != entryShown)
        Announce(this, Subject::Entry, entry);
    entryShown = entry;
}

void frmMain::txtCari_Change()
{
    const int remembered = ui.lstData->selectedPosition();
    (void)ui.lstData->setSelectedPosition(ui.lstData->prefixFind(ui.txtCari->text()));
    // A miss leaves nothing selected: go back to where the list was.
    if (ui.lstData->selectedText().isEmpty())
        (void)ui.lstData->setSelectedPosition(remembered);
    // The entry was said when its first letters reached it, and talked over
    // by the letters typed since: the whole word typed says it again.
    const int position = ui.lstData->selectedPosition();
    if (position == remembered && position >= 0 && ui.txtCari->hasFocus()
        && ui.lstData->selectedText().compare(ui.txtCari->text().trimmed(), Qt::CaseInsensitive) == 0)
        Announce(this, Subject::Entry, spokenEntry(dictionary.lines().at(position)));
    showHint();
}

void frmMain::showHint()
{
    const QAction *other = directionItem(shown.other());
    const auto otherTable = [this]() -> const LineTable * {
        if (!otherLines) {
            // Only read, once a direction, when a text this one lacks asks.
            Result<LineTable> read = ReadLineTable(QDir(folder).filePath(shown.other().fileName()));
            otherLines = read ? *std::move(read) : LineTable();
        }
        return &*otherLines;
    };
    ui.lblHint->showFor(dictionary.lines(), shown, ui.txtCari->text(),
                        {otherTable, other->iconText(), other->shortcut().toString(QKeySequence::NativeText)});
}

void frmMain::txtCari_Enter()
{
    // A look-up when it reaches an entry: one the text begins, or an offer
    // of the hint; not the entry a miss left in view. On a head word, or
    // with nothing hinted, Enter changes nothing.
    const qsizetype offer = ui.lblHint->firstOffer();
    const int shownBefore = ui.lstData->selectedPosition();
    history->hintChosen(offer);
    if (offer < 0) {
        history->recordIfSought();
    } else {
        (void)ui.lstData->setSelectedPosition(int(offer));
        history->record();
    }
    sayAgainIfStayed(shownBefore);
}

void frmMain::chooseOffer(qsizetype position)
{
    // Chosen with the keyboard, the search box takes it back, and typing
    // goes on there; the entry is said from there.
    if (ui.lblHint->hasFocus())
        ui.txtCari->setFocus(Qt::OtherFocusReason);
    const int shownBefore = ui.lstData->selectedPosition();
    (void)ui.lstData->setSelectedPosition(int(position));
    sayAgainIfStayed(shownBefore);
}

void frmMain::sayAgainIfStayed(int shownBefore)
{
    // An entry that stays is said again, as a new one is: the user asked.
    const int shown = ui.lstData->selectedPosition();
    if (shown == shownBefore && shown >= 0 && shown < dictionary.lines().size())
        Announce(this, Subject::Entry, spokenEntry(dictionary.lines().at(shown)));
}

void frmMain::sayHint(const QString &text)
{
    // The found entry was said already; the hint says what else the text is.
    if (ui.txtCari->hasFocus())
        Announce(this, Subject::Hint, text);
}

void frmMain::txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers)
{
    // The modifiers are ignored: Shift+Down moves like Down. A refused move
    // still consumes the key, so the search text never changes.
    if (keyCode == Qt::Key_Up) {
        (void)ui.lstData->setSelectedPosition(ui.lstData->selectedPosition() - 1);
        keyCode = 0;
    } else if (keyCode == Qt::Key_Down) {
        (void)ui.lstData->setSelectedPosition(ui.lstData->selectedPosition() + 1);
        keyCode = 0;
    }
}

void frmMain::showStatus(const QString &text)
{
    ui.lblStatus->setText(text);
    Announce(this, Subject::Status, text);
}

void frmMain::setStateFolder(const QString &folder)
{
    history->setStateFolder(folder);
}

void frmMain::mnuKeluar_Click()
{
    edits->closeDialog();
    close();
}

void frmMain::lookUp(const QString &word)
{
    modalWait.run(QStringLiteral("lookUp"), [this, word] { lookUpNow(word); });
}

void frmMain::lookUpNow(const QString &word)
{
    // Only read: the other dictionary is opened for real once it answers.
    const LookedUp found =
        lookUps.lookUp(dictionary.lines(), shown, QDir(folder).filePath(shown.other().fileName()), word);
    // As F1 or F2 would, which says so.
    if (found.inOther)
        directionItem(shown.other())->setChecked(true);
    ui.txtCari->setText(word);
    if (found.how == LookedUp::How::Nothing)
        return;
    const qsizetype position =
        found.inOther ? HeadWordPosition(dictionary.lines(), found.reached.headWord) : found.reached.position;
    if (position < 0)
        return;
    (void)ui.lstData->setSelectedPosition(int(position));
    // Asked for by name, the entry is looked up; a kept word remembers the
    // word it was reached from through a base form.
    if (found.how == LookedUp::How::BaseForm || found.how == LookedUp::How::RelatedForm)
        history->reachedFrom(found.reached.headWord, TextWord(word));
    history->record();
}
