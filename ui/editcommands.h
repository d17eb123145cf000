#pragma once

#include <QObject>
#include <QPointer>

class DictionarySession;
class ModalWait;
class QAbstractScrollArea;
class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class WordList;
class frmEdit;

// The commands that change the dictionary from the window: add, edit, delete,
// undo and redo, in the hidden Edit menu (whose keys reach them) and in the
// context menu of the word list and the meaning box; and the one entry
// dialog, which About shows too.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    /// Adds the Edit menu and About to window's menu bar; list and meaning
    /// get the context menu. All must outlive this.
    EditCommands(QMainWindow *window, DictionarySession &session, WordList *list, QPlainTextEdit *meaning,
                 ModalWait &modalWait);

    /// About, the last item of the menu bar: what comes later goes before it.
    QAction *aboutAction() const { return mnuTentang; }
    /// Undo's and redo's keys, which the search box would take for its own.
    bool isUndoKey(const QKeySequence &pressed) const;
    /// Closes the entry dialog or About: open, it would keep the program
    /// running once the window is gone.
    void closeDialog();

signals:
    /// What a command just did, for the status line.
    void done(const QString &text);

private:
    void createMenu();
    void createContextMenu();
    void showContextMenu(QAbstractScrollArea *over, QPoint position);
    // The one entry dialog, created on first use; every close discards it.
    frmEdit *editForm();

    void mnuTambah_Click();
    void mnuPerbaiki_Click();
    void mnuHapus_Click();
    void mnuUrungkan_Click();
    void mnuUlangi_Click();
    void mnuTentang_Click();

    QMainWindow *window;
    DictionarySession &dictionary;
    WordList *lstData;
    QPlainTextEdit *txtData;
    ModalWait &modalWait;
    QPointer<frmEdit> editDialog;

    QMenu *mnuEdit;
    QAction *mnuTambah;
    QAction *mnuPerbaiki;
    QAction *mnuHapus;
    QAction *mnuUrungkan;
    QAction *mnuUlangi;
    QAction *mnuTentang;
    QMenu *mnuPopup;
    QAction *mnuPopPerbaiki;
    QAction *mnuPopHapus;
    QAction *mnuPopUrungkan;
    QAction *mnuPopUlangi;
};
