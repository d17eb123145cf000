#include "ui/frmmain.h"

#include "domain/headwordposition.h"
#include "state/windowstate.h"
#include "ui/announcement.h"
#include "ui/busystate.h"
#include "ui/exportdialogs.h"
#include "ui/focusring.h"
#include "ui/frmcariarti.h"
#include "ui/frmedit.h"
#include "ui/importdialogs.h"
#include "ui/lineeditaccessible.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/programicon.h"
#include "ui/searchhint.h"
#include "ui/twips.h"
#include "ui/wordlist.h"
#include "wordforms/lookupword.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>

namespace {

// The client area as designed, which is also the least the window shows.
constexpr QSize DesignedClient(pixels(5010), pixels(4755));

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
    lblStatus = new QLabel(statusBar());
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    statusBar()->addWidget(lblStatus, 1);
    createHistoryMenu();
    createKeptMarker();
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
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    client->setMinimumSize(DesignedClient);
    useBlackOnWhite(client);
    setCentralWidget(client);

    // Drawn from the top-left corner; only the corner of the larger picture
    // that the window shows at its designed size is built in.
    background = new QLabel(client);
    background->setObjectName(QStringLiteral("background"));
    backgroundPicture = QPixmap(QStringLiteral(":/pictures/background.ppm"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(tr("Search"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(pixels(120), pixels(0));
    Label1->adjustSize();

    // Beside the label, where the eye is while typing, and over neither the
    // list nor the meaning.
    lblHint = new SearchHint(lookUps, client);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    connect(lblHint, &SearchHint::offerChosen, this,
            [this](qsizetype position) { (void)lstData->setSelectedPosition(int(position)); });
    connect(lblHint, &SearchHint::hintShown, this, &frmMain::sayHint);

    txtCari = new QLineEdit(client);
    txtCari->setObjectName(QStringLiteral("txtCari"));
    txtCari->setToolTip(tr("Cari Kata"));
    txtCari->setAccessibleName(tr("Cari Kata"));
    Label1->setBuddy(txtCari);
    // A style sheet takes its colours from the desktop, not from the window:
    // it names the window's own.
    txtCari->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(dark); background: white; color: black;"
                       " selection-background-color: navy; selection-color: white; }"));
    txtCari->installEventFilter(this);
    connect(txtCari, &QLineEdit::textChanged, this, &frmMain::txtCari_Change);

    lstData = new WordList(client);
    lstData->setObjectName(QStringLiteral("lstData"));
    lstData->setToolTip(tr("Daftar Kata"));
    lstData->setAccessibleName(tr("Daftar Kata"));
    lstData->setFrameStyle(QFrame::Box | QFrame::Plain);
    showFocusRing(lstData);
    connect(lstData, &WordList::selectionEvent, this, &frmMain::lstData_Click);

    txtData = new QPlainTextEdit(client);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setToolTip(tr("Arti"));
    txtData->setAccessibleName(tr("Arti"));
    txtData->setReadOnly(true);
    // A caret, shown only with the focus, lets a screen reader read the
    // meaning line by line.
    txtData->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Its text is only ever replaced whole, so there is nothing to undo.
    txtData->setUndoRedoEnabled(false);
    txtData->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtData->setFrameStyle(QFrame::Box | QFrame::Plain);
    showFocusRing(txtData);
    // Opaque, so that a new meaning does not draw the picture under it again.
    txtData->setAutoFillBackground(true);

    // The hint's links take the focus only while it offers some.
    setTabOrder(txtCari, lblHint);
    setTabOrder(lblHint, txtData);
    setTabOrder(txtData, lstData);
    txtCari->setFocus();

    layOut();
    client->installEventFilter(this);
}

void frmMain::layOut()
{
    // The room beyond the designed size goes to the search box and the hint
    // in width, and to the list and the meaning in width and height: the
    // meaning, the longer text, takes three quarters of the width.
    const QSize client = centralWidget()->size().expandedTo(DesignedClient);
    const int wider = client.width() - DesignedClient.width();
    const int taller = client.height() - DesignedClient.height();
    const int listWider = wider / 4;

    // At the designed size the picture is shown as it is, pixel for pixel;
    // larger, it is stretched to cover the client area, keeping its shape.
    background->setGeometry(QRect(QPoint(0, 0), client));
    background->setPixmap(client == DesignedClient ? backgroundPicture
                                                   : backgroundPicture.scaled(client, Qt::KeepAspectRatioByExpanding,
                                                                              Qt::SmoothTransformation));

    // The kept-word marker stands at the right end of the hint's line.
    const int hintLeft = Label1->geometry().right() + pixels(120);
    const int lineEnd = pixels(4995) + wider;
    const int keptWidth = lblKept ? pixels(240) : 0;
    lblHint->setGeometry(hintLeft, 0, lineEnd - keptWidth - hintLeft, pixels(240));
    if (lblKept)
        lblKept->setGeometry(lineEnd - keptWidth, 0, keptWidth, pixels(240));
    txtCari->setGeometry(twipsRect(120, 240, 4875, 315).adjusted(0, 0, wider, 0));
    lstData->setGeometry(twipsRect(120, 600, 2115, 4125).adjusted(0, 0, listWider, taller));
    txtData->setGeometry(twipsRect(2400, 600, 2535, 4155).adjusted(listWider, 0, wider, taller));
}

void frmMain::createMenus()
{
    mnuData = menuBar()->addMenu(tr("&Dictionary"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    mnuEnId = mnuData->addAction(tr("&Inggris - Indonesia"));
    mnuEnId->setObjectName(QStringLiteral("mnuEnId"));
    mnuEnId->setShortcut(QKeySequence(Qt::Key_F1));
    mnuIdEn = mnuData->addAction(tr("In&donesia - Inggris"));
    mnuIdEn->setObjectName(QStringLiteral("mnuIdEn"));
    mnuIdEn->setShortcut(QKeySequence(Qt::Key_F2));
    // The checked direction stays checked when chosen again, and then
    // nothing is loaded: only a newly checked one loads its dictionary.
    directions = new QActionGroup(this);
    for (QAction *direction : {mnuEnId, mnuIdEn}) {
        direction->setCheckable(true);
        directions->addAction(direction);
    }
    connect(mnuEnId, &QAction::toggled, this, [this](bool checked) {
        if (checked)
            mnuEnId_Click();
    });
    connect(mnuIdEn, &QAction::toggled, this, [this](bool checked) {
        if (checked)
            mnuIdEn_Click();
    });
    mnuData->addSeparator();
    mnuCariArti = mnuData->addAction(tr("&Cari dalam Arti..."));
    mnuCariArti->setObjectName(QStringLiteral("mnuCariArti"));
    mnuCariArti->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(mnuCariArti, &QAction::triggered, this, &frmMain::mnuCariArti_Click);
    mnuData->addSeparator();
    mnuImpor = mnuData->addAction(tr("I&mpor Kamus..."));
    mnuImpor->setObjectName(QStringLiteral("mnuImpor"));
    mnuImpor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(mnuImpor, &QAction::triggered, this, &frmMain::mnuImpor_Click);
    mnuEkspor = mnuData->addAction(tr("&Ekspor Kamus..."));
    mnuEkspor->setObjectName(QStringLiteral("mnuEkspor"));
    connect(mnuEkspor, &QAction::triggered, this, &frmMain::mnuEkspor_Click);
    mnuData->addSeparator();
    mnuKeluar = mnuData->addAction(tr("&Keluar"));
    mnuKeluar->setObjectName(QStringLiteral("mnuKeluar"));
    mnuKeluar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuKeluar, &QAction::triggered, this, &frmMain::mnuKeluar_Click);

    mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuTambah = mnuEdit->addAction(tr("&Tambah"));
    mnuTambah->setObjectName(QStringLiteral("mnuTambah"));
    mnuTambah->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuPerbaiki = mnuEdit->addAction(tr("&Perbaiki"));
    mnuPerbaiki->setObjectName(QStringLiteral("mnuPerbaiki"));
    mnuPerbaiki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuHapus = mnuEdit->addAction(tr("&Hapus"));
    mnuHapus->setObjectName(QStringLiteral("mnuHapus"));
    mnuHapus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuUrungkan = mnuEdit->addAction(tr("&Urungkan"));
    mnuUrungkan->setObjectName(QStringLiteral("mnuUrungkan"));
    mnuUrungkan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuUlangi = mnuEdit->addAction(tr("U&langi"));
    mnuUlangi->setObjectName(QStringLiteral("mnuUlangi"));
    mnuUlangi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The Edit menu is hidden; its commands stay on the window so their
    // shortcuts still reach them.
    mnuEdit->menuAction()->setVisible(false);
    addActions({mnuTambah, mnuPerbaiki, mnuHapus, mnuUrungkan, mnuUlangi});
    connect(mnuTambah, &QAction::triggered, this, &frmMain::mnuTambah_Click);
    connect(mnuPerbaiki, &QAction::triggered, this, &frmMain::mnuPerbaiki_Click);
    connect(mnuHapus, &QAction::triggered, this, &frmMain::mnuHapus_Click);
    connect(mnuUrungkan, &QAction::triggered, this, &frmMain::mnuUrungkan_Click);
    connect(mnuUlangi, &QAction::triggered, this, &frmMain::mnuUlangi_Click);

    mnuTentang = menuBar()->addAction(tr("&About"));
    mnuTentang->setObjectName(QStringLiteral("mnuTentang"));
    connect(mnuTentang, &QAction::triggered, this, &frmMain::mnuTentang_Click);

    // F10 opens the first menu, as elsewhere on the desktop.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(mnuData->menuAction()); });

    createContextMenu();
}

void frmMain::createContextMenu()
{
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    const auto command = [this](const QString &text, const char *name, const QAction *like,
                                void (frmMain::*handler)()) {
        QAction *action = mnuPopup->addAction(text);
        action->setObjectName(QLatin1String(name));
        // Shown beside the command; the window's own action answers the key.
        action->setShortcut(like->shortcut());
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuPopTambah = command(tr("&Tambah Kata"), "mnuPopTambah", mnuTambah, &frmMain::mnuTambah_Click);
    mnuPopPerbaiki = command(tr("&Perbaiki Kata"), "mnuPopPerbaiki", mnuPerbaiki, &frmMain::mnuPerbaiki_Click);
    mnuPopHapus = command(tr("&Hapus Kata"), "mnuPopHapus", mnuHapus, &frmMain::mnuHapus_Click);
    mnuPopup->addSeparator();
    mnuPopUrungkan = command(tr("&Urungkan"), "mnuPopUrungkan", mnuUrungkan, &frmMain::mnuUrungkan_Click);
    mnuPopUlangi = command(tr("U&langi"), "mnuPopUlangi", mnuUlangi, &frmMain::mnuUlangi_Click);

    for (QAbstractScrollArea *area : std::initializer_list<QAbstractScrollArea *> {lstData, txtData}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](QPoint position) { showContextMenu(area, position); });
    }
}

void frmMain::showContextMenu(QAbstractScrollArea *over, QPoint position)
{
    const bool entrySelected = !lstData->selectedText().isEmpty();
    mnuPopPerbaiki->setEnabled(entrySelected);
    mnuPopHapus->setEnabled(entrySelected);
    mnuPopUrungkan->setEnabled(dictionary.canUndo());
    mnuPopUlangi->setEnabled(dictionary.canRedo());
    // The position is the viewport's.
    const QPoint global = over->viewport()->mapToGlobal(position);
    if (over != txtData) {
        mnuPopup->popup(global);
        return;
    }
    // The meaning box keeps its own Copy and Select All above the commands.
    QMenu *menu = txtData->createStandardContextMenu(position);
    menu->setObjectName(QStringLiteral("mnuPopupArti"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(mnuPopup->actions());
    menu->popup(global);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCari && event->type() == QEvent::ShortcutOverride
        && isHistoryKey(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    if (noteInput(watched, event))
        recordLookUp();
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        layOut();
    if (watched == txtCari && event->type() == QEvent::ShortcutOverride) {
        // The search box would take these for undoing its own typing.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        if (pressed == mnuUrungkan->shortcut() || pressed == mnuUlangi->shortcut()) {
            event->ignore();
            return true;
        }
    }
    if (watched == txtCari && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            // A look-up when it reaches an entry: one the text begins, or an
            // offer of the hint; not the entry a miss left in view.
            const bool offered = lblHint->firstOffer() >= 0;
            hintChosen(lblHint->firstOffer());
            chooseHintedWord();
            if (offered || isSought())
                recordLookUp();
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
    mnuEnId->setChecked(true);
}

void frmMain::mnuEnId_Click()
{
    // iconText() is the caption without its access letter, as it is said.
    chooseDirection(Direction::EnglishIndonesian, tr("Brenvik Dictionary V1.0: Inggris-Indonesia"),
                    mnuEnId->iconText());
}

void frmMain::mnuIdEn_Click()
{
    chooseDirection(Direction::IndonesianEnglish, tr("Brenvik Dictionary V1.0: Indonesia-Inggris"),
                    mnuIdEn->iconText());
}

void frmMain::chooseDirection(Direction chosen, const QString &caption, const QString &spoken)
{
    shown = chosen;
    otherLines.reset();
    LoadDictionary(QDir(folder).filePath(chosen.fileName()));
    setWindowTitle(caption);
    // Qt tells no one of a new caption.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // The search box keeps the focus, and a screen reader says the caption's
    // change only when the window has it.
    txtCari->setAccessibleDescription(spoken);
    Announce(this, spoken);
}

void frmMain::mnuImpor_Click()
{
    const ModalWait::Command command(modalWait);
    // The dictionary open when asked is the one imported into.
    const EntryTarget into = dictionary.target();
    const LanguagePair direction {shown.headWordsIso(), shown.meaningsIso()};
    const Result<QString> chosen = ChooseImportSource(this);
    if (!chosen)
        return;
    const QString &source = *chosen;
    const Result<PreparedImport> outcome = PrepareImportShowingProgress(this, source);
    if (!outcome) {
        // Cancelled while reading: nothing was written, nothing to say.
        if (!outcome.error().cancelled())
            ReportFailedImport(this, outcome.error());
        return;
    }
    if (const Result<> held = dictionary.refusedUnlessHeld(into); !held) {
        ReportUnsavedChange(this, held.error(), dictionary);
        return;
    }
    const NewEntries added = SelectNewEntries(*outcome, dictionary.lines());
    if (!ConfirmImport(this, source, *outcome, added, direction))
        return;
    const QString sourceName = ImportSourceName(source, *outcome);
    if (const Result<> written = dictionary.importEntries(into, added, sourceName); !written) {
        ReportUnsavedChange(this, written.error(), dictionary);
        return;
    }
    showStatus(tr("Diimpor dari %1: %2 entri baru").arg(sourceName).arg(added.entries.size()));
    ShowMessage(this, ImportSummary(added), QMessageBox::Information);
}

void frmMain::mnuEkspor_Click()
{
    const ModalWait::Command command(modalWait);
    // Taken when asked for: the export writes the table, and names the
    // direction, shown then, whatever the dialogs let happen meanwhile. The
    // copy shares the table's bytes.
    const LineTable table = dictionary.lines();
    const QString path = dictionary.path();
    ExportOptions options;
    const QAction *shownAction = shown == Direction::EnglishIndonesian ? mnuEnId : mnuIdEn;
    options.title = tr("Brenvik Dictionary %1").arg(shownAction->iconText());
    options.language = shown.headWords();
    options.irregular = lookUps.irregularFormsOf(shown.headWords());
    const Result<ExportTarget> target = ChooseExportTarget(this, path);
    if (!target)
        return;
    const Result<ExportSummary> exported = ExportShowingProgress(this, table, *target, options);
    if (!exported) {
        // Cancelled: nothing was left behind, nothing to say.
        if (!exported.error().cancelled())
            ReportFailedExport(this, exported.error());
        return;
    }
    const QString named = QFileInfo(exported->files.value(0)).fileName();
    showStatus(tr("Diekspor ke %1: %2 entri").arg(named).arg(exported->entries));
    ShowMessage(this, ExportSummaryText(*exported), QMessageBox::Information);
}

void frmMain::LoadDictionary(const QString &path)
{
    Result<> read;
    {
        const BusyState busy(this, lstData);
        read = dictionary.open(path);
    }
    if (!read)
        ReportUnreadableDictionary(this, read.error());
}

void frmMain::refill()
{
    lstData->showTable(&dictionary.lines());
    // What the text stands for may have changed with the head words.
    showHint();
}

void frmMain::showCurrent(qsizetype position)
{
    if (lstData->selectedPosition() != position)
        (void)lstData->setSelectedPosition(int(position));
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
        (void)lstData->setSelectedPosition(finder.selectedPosition());
}

void frmMain::lstData_Click()
{
    // With nothing selected the box keeps the meaning it showed last.
    const int position = lstData->selectedPosition();
    dictionary.setCurrent(position);
    if (position < 0 || position >= dictionary.lines().size())
        return;
    const QString line = dictionary.lines().at(position);
    showMeaning(DisplayText(line));
    // The focus stays in the search box, which a screen reader keeps
    // reading: the entry found is its description, and is said at once.
    // Moving in the list itself, the reader says the row.
    txtCari->setAccessibleDescription(spokenEntry(line));
    if (txtCari->hasFocus())
        Announce(this, spokenEntry(line));
}

void frmMain::showMeaning(const QString &text)
{
    // One edit that replaces the whole text: emptying the box first, as
    // setPlainText does, would count its lines twice and redraw its scroll bar
    // for every entry shown.
    QTextCursor whole(txtData->document());
    whole.select(QTextCursor::Document);
    whole.insertText(text);
    txtData->moveCursor(QTextCursor::Start);
}

void frmMain::txtCari_Change()
{
    const int remembered = lstData->selectedPosition();
    (void)lstData->setSelectedPosition(lstData->prefixFind(txtCari->text()));
    // A miss leaves nothing selected: go back to where the list was.
    if (lstData->selectedText().isEmpty())
        (void)lstData->setSelectedPosition(remembered);
    showHint();
}

void frmMain::showHint()
{
    const QAction *other = shown == Direction::EnglishIndonesian ? mnuIdEn : mnuEnId;
    const auto otherTable = [this]() -> const LineTable * {
        if (!otherLines) {
            // Only read, once a direction, when a text this one lacks asks.
            Result<LineTable> read = ReadLineTable(QDir(folder).filePath(shown.other().fileName()));
            otherLines = read ? *std::move(read) : LineTable();
        }
        return &*otherLines;
    };
    lblHint->showFor(dictionary.lines(), shown, txtCari->text(),
                     {otherTable, other->iconText(), other->shortcut().toString(QKeySequence::NativeText)});
}

void frmMain::chooseHintedWord()
{
    // On a head word, or with nothing hinted, Enter changes nothing.
    if (const qsizetype position = lblHint->firstOffer(); position >= 0)
        (void)lstData->setSelectedPosition(int(position));
}

void frmMain::sayHint(const QString &text)
{
    // The found entry was said already; the hint says what else the text is.
    if (!text.isEmpty() && txtCari->hasFocus())
        Announce(this, text);
}

void frmMain::txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers)
{
    // The modifiers are ignored: Shift+Down moves like Down. A refused move
    // still consumes the key, so the search text never changes.
    if (keyCode == Qt::Key_Up) {
        (void)lstData->setSelectedPosition(lstData->selectedPosition() - 1);
        keyCode = 0;
    } else if (keyCode == Qt::Key_Down) {
        (void)lstData->setSelectedPosition(lstData->selectedPosition() + 1);
        keyCode = 0;
    }
}

void frmMain::mnuHapus_Click()
{
    const ModalWait::Command command(modalWait);
    // The entry the question names is the one deleted, or none. With nothing
    // selected this is -1: every entry is written back and none removed.
    const EntryTarget entry = dictionary.target(lstData->selectedPosition());
    if (!ConfirmDelete(this, lstData->selectedText()))
        return;

    // Unless the file changed elsewhere, a failure leaves the list as it
    // was, with the entry selected.
    if (const Result<> removed = dictionary.remove(entry); !removed)
        ReportUnsavedChange(this, removed.error(), dictionary);
}

void frmMain::mnuUrungkan_Click()
{
    // Read first: once undone the step names the redo instead.
    const QString step = dictionary.undoDescription();
    if (const Result<> undone = dictionary.undo(); !undone) {
        ReportUnsavedChange(this, undone.error(), dictionary);
        return;
    }
    showStatus(step.isEmpty() ? tr("Tidak ada yang dapat diurungkan") : tr("Diurungkan: %1").arg(step));
}

void frmMain::mnuUlangi_Click()
{
    const QString step = dictionary.redoDescription();
    if (const Result<> redone = dictionary.redo(); !redone) {
        ReportUnsavedChange(this, redone.error(), dictionary);
        return;
    }
    showStatus(step.isEmpty() ? tr("Tidak ada yang dapat diulangi") : tr("Diulangi: %1").arg(step));
}

void frmMain::showStatus(const QString &text)
{
    lblStatus->setText(text);
    Announce(this, text);
}

frmEdit *frmMain::editForm()
{
    // A hidden dialog was closed and only waits for its deletion; the next
    // use starts afresh either way.
    if (editDialog && editDialog->isHidden()) {
        editDialog->deleteLater();
        editDialog.clear();
    }
    if (!editDialog)
        editDialog = new frmEdit(dictionary);
    return editDialog;
}

void frmMain::mnuTambah_Click()
{
    const ModalWait::Command command(modalWait);
    editForm()->showToAdd();
}

void frmMain::mnuPerbaiki_Click()
{
    const int position = lstData->selectedPosition();
    if (lstData->selectedText().isEmpty() || position >= dictionary.lines().size())
        return;
    const ModalWait::Command command(modalWait);
    editForm()->showToEdit(position);
}

void frmMain::mnuKeluar_Click()
{
    // An About view open beside the window would keep the program running.
    if (editDialog)
        editDialog->close();
    close();
}

void frmMain::mnuTentang_Click()
{
    // Shown again as it is when already open; the main window stays usable.
    frmEdit *about = editForm();
    about->show();
    about->raise();
    about->activateWindow();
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
        (shown == Direction::EnglishIndonesian ? mnuIdEn : mnuEnId)->setChecked(true);
    txtCari->setText(word);
    if (found.how == LookedUp::How::Nothing)
        return;
    const qsizetype position =
        found.inOther ? HeadWordPosition(dictionary.lines(), found.reached.headWord) : found.reached.position;
    if (position < 0)
        return;
    (void)lstData->setSelectedPosition(int(position));
    // Asked for by name, the entry is looked up; a kept word remembers the
    // word it was reached from through a base form.
    if (found.how == LookedUp::How::BaseForm || found.how == LookedUp::How::RelatedForm)
        tracker.reachedFrom(found.reached.headWord, TextWord(word));
    recordLookUp();
}
