// The main window's history and kept words: what counts as a look-up, going
// back and forward, the history menu, and the words kept to learn.

#include "ui/frmmain.h"

#include "domain/headwordposition.h"
#include "domain/statefiles.h"
#include "ui/announcement.h"
#include "ui/importdialogs.h"
#include "ui/keptwordsdialog.h"
#include "ui/messages.h"
#include "ui/searchhint.h"
#include "ui/twips.h"
#include "ui/wordlist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// As many look-ups as the history menu lists.
constexpr qsizetype MostListed = 30;

} // namespace

void frmMain::createHistoryMenu()
{
    // Before About, which stays last.
    mnuRiwayat = new QMenu(tr("&Riwayat"), this);
    menuBar()->insertMenu(mnuTentang, mnuRiwayat);
    mnuRiwayat->setObjectName(QStringLiteral("mnuRiwayat"));
    mnuKembali = new QAction(tr("&Kembali"), this);
    mnuKembali->setObjectName(QStringLiteral("mnuKembali"));
    mnuKembali->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    mnuMaju = new QAction(tr("&Maju"), this);
    mnuMaju->setObjectName(QStringLiteral("mnuMaju"));
    mnuMaju->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    mnuHapusRiwayat = new QAction(tr("&Hapus Riwayat"), this);
    mnuHapusRiwayat->setObjectName(QStringLiteral("mnuHapusRiwayat"));
    mnuSimpanKata = new QAction(tr("&Simpan Kata"), this);
    mnuSimpanKata->setObjectName(QStringLiteral("mnuSimpanKata"));
    mnuSimpanKata->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuSimpanKata->setCheckable(true);
    mnuKataDisimpan = new QAction(tr("Kata &Disimpan..."), this);
    mnuKataDisimpan->setObjectName(QStringLiteral("mnuKataDisimpan"));
    mnuEksporKata = new QAction(tr("&Ekspor Kata Disimpan..."), this);
    mnuEksporKata->setObjectName(QStringLiteral("mnuEksporKata"));
    // The window holds the commands, so that their shortcuts work whatever
    // the menu lists at the time.
    addActions({mnuKembali, mnuMaju, mnuHapusRiwayat, mnuSimpanKata, mnuKataDisimpan, mnuEksporKata});
    connect(mnuRiwayat, &QMenu::aboutToShow, this, &frmMain::fillHistoryMenu);
    connect(mnuKembali, &QAction::triggered, this, &frmMain::mnuKembali_Click);
    connect(mnuMaju, &QAction::triggered, this, &frmMain::mnuMaju_Click);
    connect(mnuHapusRiwayat, &QAction::triggered, this, &frmMain::mnuHapusRiwayat_Click);
    // triggered() has already flipped the check: the kept list decides it.
    connect(mnuSimpanKata, &QAction::triggered, this, &frmMain::mnuSimpanKata_Click);
    connect(mnuKataDisimpan, &QAction::triggered, this, &frmMain::mnuKataDisimpan_Click);
    connect(mnuEksporKata, &QAction::triggered, this, &frmMain::mnuEksporKata_Click);
    fillHistoryMenu();
    updateNavigation();

    // Time spent in a dialog is not time spent on the entry: counted, if at
    // all, once the dialog's command is done. An entry a miss left in view
    // was never sought.
    connect(&tracker, &LookUpTracker::rested, this, [this] {
        modalWait.run(QStringLiteral("rest"), [this] {
            if (isSought())
                recordLookUp();
        });
    });
    connect(lstData, &WordList::selectionEvent, this, &frmMain::selectionChanged);
    // A load or an edit shows its entry without the user choosing it.
    connect(&dictionary, &DictionarySession::tableChanged, &tracker, &LookUpTracker::tableReplaced);
    connect(lblHint, &SearchHint::offerChosen, this, [this](qsizetype position) {
        hintChosen(position);
        recordLookUp();
    });
    lstData->installEventFilter(this);
    lstData->viewport()->installEventFilter(this);
}

void frmMain::createKeptMarker()
{
    lblKept = new QLabel(tr("★"), lblHint->parentWidget());
    lblKept->setObjectName(QStringLiteral("lblKept"));
    lblKept->setAccessibleName(tr("Kata disimpan"));
    lblKept->setToolTip(tr("Kata ini disimpan untuk dipelajari (Ctrl+D)"));
    lblKept->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblKept->hide();
    layOut();
}

void frmMain::setStateFolder(const QString &folder)
{
    for (const Failure &unread : tracker.open(folder))
        tellStateFailure(unread, SetAsideUnreadable(unread));
    updateNavigation();
    showKeptMarker();
}

// Once a session with a box for each file; after that a file that fails
// again is only named on the status line, so that a failing disk does not
// raise a box per look-up.
void frmMain::tellStateFailure(const Failure &failure, const QString &text)
{
    if (toldStateFiles.contains(failure.path)) {
        showStatus(StateFileFailedAgainText(failure));
        return;
    }
    toldStateFiles.insert(failure.path);
    ShowMessage(this, text, QMessageBox::Warning);
}

void frmMain::tellUnsaved(const Result<> &saved)
{
    if (!saved)
        tellStateFailure(saved.error(), UnsavedStateFileText(saved.error()));
}

bool frmMain::isHistoryKey(const QKeySequence &pressed) const
{
    return pressed == mnuKembali->shortcut() || pressed == mnuMaju->shortcut() || pressed == mnuSimpanKata->shortcut();
}

// Notes that the user is typing or clicking; true when the input chooses what
// the list selects: a click on the list, or a move through it by keys. A
// letter typed there only searches, as typing in the search box does.
bool frmMain::noteInput(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        tracker.userInput();
    if (watched == lstData->viewport())
        return event->type() == QEvent::MouseButtonRelease;
    if (watched != lstData || event->type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

void frmMain::recordLookUp()
{
    tellUnsaved(tracker.record({shown.code(), lstData->selectedText()}));
    updateNavigation();
}

// Whether the entry selected is one the search text leads to: its head word
// begins with the text, or there is no text.
bool frmMain::isSought() const
{
    const QString text = txtCari->text().trimmed();
    return text.isEmpty() || lstData->selectedText().startsWith(text, Qt::CaseInsensitive);
}

void frmMain::selectionChanged()
{
    tracker.selectionChanged(lstData->selectedText());
    showKeptMarker();
}

void frmMain::hintChosen(qsizetype position)
{
    const bool built = position >= 0 && lblHint->offersBaseForms() && position < dictionary.lines().size();
    tracker.reachedFrom(built ? dictionary.lines().headWord(position) : QString(),
                        built ? TextWord(txtCari->text()) : QString());
}

void frmMain::goTo(const Place &place)
{
    const auto navigating = tracker.navigation();
    if (place.direction != shown.code())
        (place.direction == Direction::EnglishIndonesian.code() ? mnuEnId : mnuIdEn)->setChecked(true);
    // A word deleted since leaves the selection where it is.
    if (const qsizetype position = HeadWordPosition(dictionary.lines(), place.word); position >= 0)
        (void)lstData->setSelectedPosition(int(position));
    tracker.stopResting();
}

void frmMain::mnuKembali_Click()
{
    // What was being read before going back counts as looked up.
    if (tracker.isResting())
        recordLookUp();
    if (const std::optional<Place> place = tracker.history().back())
        goTo(*place);
    updateNavigation();
}

void frmMain::mnuMaju_Click()
{
    if (const std::optional<Place> place = tracker.history().forward())
        goTo(*place);
    updateNavigation();
}

void frmMain::updateNavigation()
{
    mnuKembali->setEnabled(tracker.history().canGoBack());
    mnuMaju->setEnabled(tracker.history().canGoForward());
}

// Filled as it opens, so that no item goes while its command runs.
void frmMain::fillHistoryMenu()
{
    mnuRiwayat->clear();
    mnuRiwayat->addActions({mnuKembali, mnuMaju});
    mnuRiwayat->addSeparator();
    const QString code = shown.code();
    for (const QString &word : tracker.history().recent(code, MostListed)) {
        // & would make the next letter an access key.
        QAction *item = mnuRiwayat->addAction(QString(word).replace(u'&', QStringLiteral("&&")));
        connect(item, &QAction::triggered, this, [this, code, word] {
            goTo({code, word});
            recordLookUp();
        });
    }
    mnuRiwayat->addSeparator();
    mnuRiwayat->addAction(mnuHapusRiwayat);
    mnuRiwayat->addSeparator();
    mnuRiwayat->addActions({mnuSimpanKata, mnuKataDisimpan, mnuEksporKata});
}

void frmMain::mnuHapusRiwayat_Click()
{
    tellUnsaved(tracker.history().clear());
    updateNavigation();
}

void frmMain::mnuSimpanKata_Click()
{
    const int position = lstData->selectedPosition();
    if (position < 0 || position >= dictionary.lines().size()) {
        showKeptMarker();
        return;
    }
    const QString line = dictionary.lines().at(position);
    const QString word = HeadWord(line).toString();
    const QString lookedUpAs = tracker.lookedUpAs(word);
    const KeptWordList::Toggled toggled =
        tracker.keptWords().toggle(shown.code(), {word, Meaning(line).toString(), lookedUpAs, QDate::currentDate()});
    showKeptMarker();
    Announce(this, toggled.kept ? tr("Disimpan: %1").arg(word) : tr("Tidak disimpan lagi: %1").arg(word));
    tellUnsaved(toggled.saved);
}

void frmMain::showKeptMarker()
{
    const bool kept = tracker.keptWords().isKept(shown.code(), lstData->selectedText());
    lblKept->setVisible(kept);
    mnuSimpanKata->setChecked(kept);
}

void frmMain::mnuKataDisimpan_Click()
{
    const ModalWait::Command command(modalWait);
    const QString code = shown.code();
    const Result<QString> chosen = ChooseKeptWord(this, tracker.keptWords().current(code, dictionary.lines()));
    if (!chosen)
        return;
    goTo({code, *chosen});
    recordLookUp();
}

void frmMain::mnuEksporKata_Click()
{
    const ModalWait::Command command(modalWait);
    // The words as they stand when asked for.
    const QList<KeptWord> words = tracker.keptWords().current(shown.code(), dictionary.lines());
    const Result<QString> target = ChooseKeptWordsExport(this);
    if (!target)
        return;
    if (const Result<> written = WriteKeptWords(*target, words); !written)
        ShowMessage(
            this,
            tr("Kata disimpan tidak dapat diekspor:\n%1\n\n%2").arg(written.error().path, FailureText(written.error())),
            QMessageBox::Warning);
}
