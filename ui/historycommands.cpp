#include "ui/historycommands.h"

#include "domain/dictionarysession.h"
#include "domain/headwordposition.h"
#include "domain/statefiles.h"
#include "ui/announcement.h"
#include "ui/importdialogs.h"
#include "ui/keptwordsdialog.h"
#include "ui/messages.h"
#include "ui/modalwait.h"
#include "ui/searchhint.h"
#include "ui/wordlist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// As many look-ups as the history menu lists.
constexpr qsizetype MostListed = 30;

} // namespace

HistoryCommands::HistoryCommands(const Parts &parts)
    : QObject(parts.window)
    , parts(parts)
{
    createMenu(parts.before);

    // Time spent in a dialog is not time spent on the entry: counted, if at
    // all, once the dialog's command is done. An entry a miss left in view
    // was never sought.
    connect(&tracker, &LookUpTracker::rested, this,
            [this] { this->parts.modalWait->run(QStringLiteral("rest"), [this] { recordIfSought(); }); });
    connect(parts.list, &WordList::selectionEvent, this, &HistoryCommands::selectionChanged);
    // A load or an edit shows its entry without the user choosing it.
    connect(parts.session, &DictionarySession::tableChanged, &tracker, &LookUpTracker::tableReplaced);
    connect(parts.hint, &SearchHint::offerChosen, this, [this](qsizetype position) {
        hintChosen(position);
        record();
    });
    for (QObject *watched : std::initializer_list<QObject *> {parts.search, parts.list, parts.list->viewport(),
                                                              parts.window->centralWidget()})
        watched->installEventFilter(this);
}

void HistoryCommands::createMenu(QAction *before)
{
    mnuRiwayat = new QMenu(tr("&Riwayat"), parts.window);
    parts.window->menuBar()->insertMenu(before, mnuRiwayat);
    mnuRiwayat->setObjectName(QStringLiteral("mnuRiwayat"));
    const auto command = [this](const QString &text, const char *name, void (HistoryCommands::*handler)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuKembali = command(tr("&Kembali"), "mnuKembali", &HistoryCommands::mnuKembali_Click);
    mnuKembali->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    mnuMaju = command(tr("&Maju"), "mnuMaju", &HistoryCommands::mnuMaju_Click);
    mnuMaju->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    mnuHapusRiwayat = command(tr("&Hapus Riwayat"), "mnuHapusRiwayat", &HistoryCommands::mnuHapusRiwayat_Click);
    // triggered() has already flipped the check: the kept list decides it.
    mnuSimpanKata = command(tr("&Simpan Kata"), "mnuSimpanKata", &HistoryCommands::mnuSimpanKata_Click);
    mnuSimpanKata->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuSimpanKata->setCheckable(true);
    mnuKataDisimpan = command(tr("Kata &Disimpan..."), "mnuKataDisimpan", &HistoryCommands::mnuKataDisimpan_Click);
    mnuEksporKata = command(tr("&Ekspor Kata Disimpan..."), "mnuEksporKata", &HistoryCommands::mnuEksporKata_Click);
    // The window holds the commands, so that their shortcuts work whatever
    // the menu lists at the time.
    parts.window->addActions({mnuKembali, mnuMaju, mnuHapusRiwayat, mnuSimpanKata, mnuKataDisimpan, mnuEksporKata});
    connect(mnuRiwayat, &QMenu::aboutToShow, this, &HistoryCommands::fillHistoryMenu);
    fillHistoryMenu();
    updateNavigation();
}

void HistoryCommands::setStateFolder(const QString &folder)
{
    for (const Failure &unread : tracker.open(folder))
        tellStateFailure(unread, UnreadableStateFileText(SetAsideUnreadable(unread)));
    updateNavigation();
    showKeptMarker();
}

void HistoryCommands::setDirection(Direction direction)
{
    shown = direction;
}

// Once a session with a box for each file; after that a file that fails
// again is only named on the status line, so that a failing disk does not
// raise a box per look-up.
void HistoryCommands::tellStateFailure(const Failure &failure, const QString &text)
{
    if (toldStateFiles.contains(failure.path)) {
        emit done(StateFileFailedAgainText(failure));
        return;
    }
    toldStateFiles.insert(failure.path);
    ShowMessage(parts.window, text, QMessageBox::Warning);
}

void HistoryCommands::tellUnsaved(const Result<> &saved)
{
    if (!saved)
        tellStateFailure(saved.error(), UnsavedStateFileText(saved.error()));
}

bool HistoryCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The search box would take these for its own editing.
    if (watched == parts.search && event->type() == QEvent::ShortcutOverride
        && isHistoryKey(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    // Typing or clicking: what is selected from now on is the user's.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        tracker.userInput();
    if (choosesEntry(watched, event))
        record();
    return false;
}

bool HistoryCommands::isHistoryKey(const QKeySequence &pressed) const
{
    return pressed == mnuKembali->shortcut() || pressed == mnuMaju->shortcut() || pressed == mnuSimpanKata->shortcut();
}

// Whether the input chooses what the list selects: a click on the list, or a
// move through it by keys. A letter typed there only searches, as typing in
// the search box does.
bool HistoryCommands::choosesEntry(QObject *watched, QEvent *event) const
{
    if (watched == parts.list->viewport())
        return event->type() == QEvent::MouseButtonRelease;
    if (watched != parts.list || event->type() != QEvent::KeyRelease)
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

void HistoryCommands::record()
{
    tellUnsaved(tracker.record({shown.code(), parts.list->selectedText()}));
    updateNavigation();
}

void HistoryCommands::recordIfSought()
{
    if (isSought())
        record();
}

bool HistoryCommands::isSought() const
{
    const QString text = parts.search->text().trimmed();
    return text.isEmpty() || parts.list->selectedText().startsWith(text, Qt::CaseInsensitive);
}

void HistoryCommands::selectionChanged()
{
    tracker.selectionChanged(parts.list->selectedText());
    showKeptMarker();
}

void HistoryCommands::hintChosen(qsizetype position)
{
    const LineTable &lines = parts.session->lines();
    const bool built = position >= 0 && parts.hint->offersBaseForms() && position < lines.size();
    tracker.reachedFrom(built ? lines.headWord(position) : QString(),
                        built ? TextWord(parts.search->text()) : QString());
}

void HistoryCommands::goTo(const Place &place)
{
    const auto navigating = tracker.navigation();
    if (const std::optional<Direction> wanted = Direction::fromCode(place.direction); wanted && *wanted != shown)
        emit directionWanted(*wanted);
    // A word deleted since leaves the selection where it is.
    if (const qsizetype position = HeadWordPosition(parts.session->lines(), place.word); position >= 0)
        (void)parts.list->setSelectedPosition(int(position));
    tracker.stopResting();
}

void HistoryCommands::mnuKembali_Click()
{
    // What was being read before going back counts as looked up.
    if (tracker.isResting())
        record();
    if (const std::optional<Place> place = tracker.history().back())
        goTo(*place);
    updateNavigation();
}

void HistoryCommands::mnuMaju_Click()
{
    if (const std::optional<Place> place = tracker.history().forward())
        goTo(*place);
    updateNavigation();
}

void HistoryCommands::updateNavigation()
{
    mnuKembali->setEnabled(tracker.history().canGoBack());
    mnuMaju->setEnabled(tracker.history().canGoForward());
}

// Filled as it opens, so that no item goes while its command runs.
void HistoryCommands::fillHistoryMenu()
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
            record();
        });
    }
    mnuRiwayat->addSeparator();
    mnuRiwayat->addAction(mnuHapusRiwayat);
    mnuRiwayat->addSeparator();
    mnuRiwayat->addActions({mnuSimpanKata, mnuKataDisimpan, mnuEksporKata});
}

void HistoryCommands::mnuHapusRiwayat_Click()
{
    tellUnsaved(tracker.history().clear());
    updateNavigation();
}

void HistoryCommands::mnuSimpanKata_Click()
{
    const int position = parts.list->selectedPosition();
    const LineTable &lines = parts.session->lines();
    if (position < 0 || position >= lines.size()) {
        showKeptMarker();
        return;
    }
    const QString line = lines.at(position);
    const QString word = HeadWord(line).toString();
    const QString lookedUpAs = tracker.lookedUpAs(word);
    const KeptWordList::Toggled toggled =
        tracker.keptWords().toggle(shown.code(), {word, Meaning(line).toString(), lookedUpAs, QDate::currentDate()});
    showKeptMarker();
    Announce(parts.window, Subject::Status,
             toggled.kept ? tr("Disimpan: %1").arg(word) : tr("Tidak disimpan lagi: %1").arg(word));
    tellUnsaved(toggled.saved);
}

void HistoryCommands::showKeptMarker()
{
    const bool kept = tracker.keptWords().isKept(shown.code(), parts.list->selectedText());
    parts.keptMarker->setVisible(kept);
    mnuSimpanKata->setChecked(kept);
}

void HistoryCommands::mnuKataDisimpan_Click()
{
    const ModalWait::Command command(*parts.modalWait);
    const QString code = shown.code();
    const Result<QString> chosen =
        ChooseKeptWord(parts.window, tracker.keptWords().current(code, parts.session->lines()));
    if (!chosen)
        return;
    goTo({code, *chosen});
    record();
}

void HistoryCommands::mnuEksporKata_Click()
{
    const ModalWait::Command command(*parts.modalWait);
    // The words as they stand when asked for.
    const QList<KeptWord> words = tracker.keptWords().current(shown.code(), parts.session->lines());
    const Result<QString> target = ChooseKeptWordsExport(parts.window);
    if (!target)
        return;
    if (const Result<> written = WriteKeptWords(*target, words); !written)
        ShowMessage(
            parts.window,
            tr("Kata disimpan tidak dapat diekspor:\n%1\n\n%2").arg(written.error().path, FailureText(written.error())),
            QMessageBox::Warning);
}
