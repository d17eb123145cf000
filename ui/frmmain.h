#pragma once

#include "domain/dictionarysession.h"
#include "domain/direction.h"
#include "domain/lookupservice.h"
#include "ui/frmmainui.h"
#include "ui/modalwait.h"

#include <QMainWindow>

class EditCommands;
class HistoryCommands;

// The main window: the search box, the word list, the meaning box and the
// menus, a view over its own dictionary session. It lays them out and wires
// them; the edit commands and the history have rooms of their own. Its parts
// carry object names, by which tests find them. The handlers keep the names
// of the events they answer.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    /// folder holds the two dictionary files; stateFile keeps the window's
    /// geometry from one run to the next (none is kept when it is empty).
    explicit frmMain(const QString &folder, const QString &stateFile = QString(), QWidget *parent = nullptr);

    /// Reads path into the table and refills the word list; the busy state
    /// always ends, and an unreadable file is reported to the user.
    void LoadDictionary(const QString &path);

    /// Says text on the status line and to a screen reader: what a command
    /// just did.
    void showStatus(const QString &text);

    DictionarySession &session() { return dictionary; }

    /// Where the look-ups and kept words of this user are kept; read at once.
    /// With none, they last as long as the window and nothing is written.
    void setStateFolder(const QString &folder);

    /// Puts word in the search box as if typed and selects the entry it
    /// reaches: the head word, else its first base form, else its first
    /// spelling suggestion. A word that reaches nothing in this direction but
    /// does in the other turns the direction round first. While a dialog is
    /// open it waits until the dialog's command is done; of several, the
    /// latest is looked up.
    void lookUp(const QString &word);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenus();

    void Form_Load();
    void chooseDirection(Direction chosen);
    void mnuImpor_Click();
    void mnuEkspor_Click();
    void mnuCariArti_Click();
    void mnuKeluar_Click();
    void refill();
    void showCurrent(qsizetype position);
    void lstData_Click();
    void txtCari_Change();
    void txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers shift);
    void txtCari_Enter();
    void chooseOffer(qsizetype position);
    void sayAgainIfStayed(int shownBefore);
    void showHint();
    void sayHint(const QString &text);
    void lookUpNow(const QString &word);
    // The menu item of a direction, and of the other.
    QAction *directionItem(Direction direction) const;

    const QString folder;
    const QString stateFile;
    // The geometry stateFile held at the start.
    QByteArray keptGeometry;
    DictionarySession dictionary;
    // Before anything can open a dialog.
    ModalWait modalWait {this};
    Direction shown = Direction::EnglishIndonesian;
    LookUpService lookUps;
    // The other direction's table, as the hint last read it.
    std::optional<LineTable> otherLines;
    // As a screen reader was last told of it.
    QString entryShown;

    frmMainUi ui;

    EditCommands *edits;
    HistoryCommands *history;
};
