#include "ui/editcommands.h"

#include "domain/dictionarysession.h"
#include "ui/frmedit.h"
#include "ui/messages.h"
#include "ui/modalwait.h"
#include "ui/wordlist.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

EditCommands::EditCommands(QMainWindow *window, DictionarySession &session, WordList *list, QPlainTextEdit *meaning,
                           ModalWait &modalWait)
    : QObject(window)
    , window(window)
    , dictionary(session)
    , lstData(list)
    , txtData(meaning)
    , modalWait(modalWait)
{
    createMenu();
    createContextMenu();
}

void EditCommands::createMenu()
{
    mnuEdit = window->menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const auto command = [this](const QString &text, const char *name, QKeyCombination key,
                                void (EditCommands::*handler)()) {
        QAction *action = mnuEdit->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuTambah = command(tr("&Tambah"), "mnuTambah", Qt::CTRL | Qt::Key_T, &EditCommands::mnuTambah_Click);
    mnuPerbaiki = command(tr("&Perbaiki"), "mnuPerbaiki", Qt::CTRL | Qt::Key_P, &EditCommands::mnuPerbaiki_Click);
    mnuHapus = command(tr("&Hapus"), "mnuHapus", Qt::CTRL | Qt::Key_H, &EditCommands::mnuHapus_Click);
    mnuUrungkan = command(tr("&Urungkan"), "mnuUrungkan", Qt::CTRL | Qt::Key_Z, &EditCommands::mnuUrungkan_Click);
    mnuUlangi = command(tr("U&langi"), "mnuUlangi", Qt::CTRL | Qt::Key_Y, &EditCommands::mnuUlangi_Click);
    // The Edit menu is hidden; its commands stay on the window so their
    // shortcuts still reach them.
    mnuEdit->menuAction()->setVisible(false);
    window->addActions({mnuTambah, mnuPerbaiki, mnuHapus, mnuUrungkan, mnuUlangi});

    mnuTentang = window->menuBar()->addAction(tr("&About"));
    mnuTentang->setObjectName(QStringLiteral("mnuTentang"));
    connect(mnuTentang, &QAction::triggered, this, &EditCommands::mnuTentang_Click);
}

void EditCommands::createContextMenu()
{
    mnuPopup = new QMenu(window);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    const auto command = [this](const QString &text, const char *name, const QAction *like,
                                void (EditCommands::*handler)()) {
        QAction *action = mnuPopup->addAction(text);
        action->setObjectName(QLatin1String(name));
        // Shown beside the command; the window's own action answers the key.
        action->setShortcut(like->shortcut());
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    command(tr("&Tambah Kata"), "mnuPopTambah", mnuTambah, &EditCommands::mnuTambah_Click);
    mnuPopPerbaiki = command(tr("&Perbaiki Kata"), "mnuPopPerbaiki", mnuPerbaiki, &EditCommands::mnuPerbaiki_Click);
    mnuPopHapus = command(tr("&Hapus Kata"), "mnuPopHapus", mnuHapus, &EditCommands::mnuHapus_Click);
    mnuPopup->addSeparator();
    mnuPopUrungkan = command(tr("&Urungkan"), "mnuPopUrungkan", mnuUrungkan, &EditCommands::mnuUrungkan_Click);
    mnuPopUlangi = command(tr("U&langi"), "mnuPopUlangi", mnuUlangi, &EditCommands::mnuUlangi_Click);

    for (QAbstractScrollArea *area : std::initializer_list<QAbstractScrollArea *> {lstData, txtData}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](QPoint position) { showContextMenu(area, position); });
    }
}

void EditCommands::showContextMenu(QAbstractScrollArea *over, QPoint position)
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

bool EditCommands::isUndoKey(const QKeySequence &pressed) const
{
    return pressed == mnuUrungkan->shortcut() || pressed == mnuUlangi->shortcut();
}

void EditCommands::closeDialog()
{
    if (editDialog)
        editDialog->close();
}

frmEdit *EditCommands::editForm()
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

void EditCommands::mnuTambah_Click()
{
    const ModalWait::Command command(modalWait);
    editForm()->showToAdd();
}

void EditCommands::mnuPerbaiki_Click()
{
    const int position = lstData->selectedPosition();
    if (lstData->selectedText().isEmpty() || position >= dictionary.lines().size())
        return;
    const ModalWait::Command command(modalWait);
    editForm()->showToEdit(position);
}

void EditCommands::mnuHapus_Click()
{
    const ModalWait::Command command(modalWait);
    // The entry the question names is the one deleted, or none. With nothing
    // selected this is -1: every entry is written back and none removed.
    const EntryTarget entry = dictionary.target(lstData->selectedPosition());
    if (!ConfirmDelete(window, lstData->selectedText()))
        return;

    // Unless the file changed elsewhere, a failure leaves the list as it
    // was, with the entry selected.
    if (const Result<> removed = dictionary.remove(entry); !removed)
        ReportUnsavedChange(window, removed.error(), dictionary);
}

void EditCommands::mnuUrungkan_Click()
{
    // Read first: once undone the step names the redo instead.
    const QString step = dictionary.undoDescription();
    if (const Result<> undone = dictionary.undo(); !undone) {
        ReportUnsavedChange(window, undone.error(), dictionary);
        return;
    }
    emit done(step.isEmpty() ? tr("Tidak ada yang dapat diurungkan") : tr("Diurungkan: %1").arg(step));
}

void EditCommands::mnuUlangi_Click()
{
    const QString step = dictionary.redoDescription();
    if (const Result<> redone = dictionary.redo(); !redone) {
        ReportUnsavedChange(window, redone.error(), dictionary);
        return;
    }
    emit done(step.isEmpty() ? tr("Tidak ada yang dapat diulangi") : tr("Diulangi: %1").arg(step));
}

void EditCommands::mnuTentang_Click()
{
    // Shown again as it is when already open; the main window stays usable.
    frmEdit *about = editForm();
    about->show();
    about->raise();
    about->activateWindow();
}
