#pragma once

#include "domain/dictionarysession.h"
#include "domain/direction.h"
#include "domain/lookupservice.h"
#include "domain/lookuptracker.h"
#include "ui/modalwait.h"
#include "wordforms/wordfinder.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSet>

class QAbstractScrollArea;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class SearchHint;
class WordList;
class frmEdit;

// The main window: the search box, the word list, the meaning box and the
// menus, a view over its own dictionary session. The handlers keep the names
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
    /// Counts the selected entry as looked up: it joins the history, and the
    /// places ahead of it to go forward to are dropped.
    void recordLookUp();

    QLabel *Label1;
    QLineEdit *txtCari;
    SearchHint *lblHint;
    WordList *lstData;
    QPlainTextEdit *txtData;

    QMenu *mnuData;
    QActionGroup *directions;
    QAction *mnuEnId;
    QAction *mnuIdEn;
    QAction *mnuCariArti;
    QAction *mnuImpor;
    QAction *mnuEkspor;
    QAction *mnuKeluar;
    QMenu *mnuEdit;
    QAction *mnuTambah;
    QAction *mnuPerbaiki;
    QAction *mnuHapus;
    QAction *mnuUrungkan;
    QAction *mnuUlangi;
    QAction *mnuTentang;
    // The commands of the word list's and the meaning box's context menus.
    QMenu *mnuPopup;
    QAction *mnuPopTambah;
    QAction *mnuPopPerbaiki;
    QAction *mnuPopHapus;
    QAction *mnuPopUrungkan;
    QAction *mnuPopUlangi;
    QLabel *lblStatus;
    QMenu *mnuRiwayat;
    QAction *mnuKembali;
    QAction *mnuMaju;
    QAction *mnuHapusRiwayat;
    QAction *mnuSimpanKata;
    QAction *mnuKataDisimpan;
    QAction *mnuEksporKata;
    QLabel *lblKept = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    // Places the controls for the client area's size.
    void layOut();
    void createMenus();
    void createContextMenu();
    void showContextMenu(QAbstractScrollArea *over, QPoint position);
    void createHistoryMenu();
    void createKeptMarker();

    void Form_Load();
    void mnuEnId_Click();
    void mnuIdEn_Click();
    void chooseDirection(Direction chosen, const QString &caption, const QString &spoken);
    void mnuImpor_Click();
    void mnuEkspor_Click();
    void showMeaning(const QString &text);
    void refill();
    void showCurrent(qsizetype position);

    void mnuCariArti_Click();
    void lstData_Click();
    void txtCari_Change();
    void txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers shift);
    void showHint();
    void chooseHintedWord();
    void sayHint(const QString &text);

    void mnuHapus_Click();
    void mnuTambah_Click();
    void mnuPerbaiki_Click();
    void mnuUrungkan_Click();
    void mnuUlangi_Click();
    void mnuTentang_Click();
    void mnuKeluar_Click();

    // History and kept words (frmmainhistory.cpp).
    bool isHistoryKey(const QKeySequence &pressed) const;
    bool noteInput(QObject *watched, QEvent *event);
    bool isSought() const;
    void selectionChanged();
    void hintChosen(qsizetype position);
    void goTo(const Place &place);
    void mnuKembali_Click();
    void mnuMaju_Click();
    void updateNavigation();
    void fillHistoryMenu();
    void mnuHapusRiwayat_Click();
    void mnuSimpanKata_Click();
    void showKeptMarker();
    void mnuKataDisimpan_Click();
    void mnuEksporKata_Click();
    void tellStateFailure(const Failure &failure, const QString &text);
    void tellUnsaved(const Result<> &saved);
    // The one entry dialog, created on first use; every close discards it.
    frmEdit *editForm();

    const QString folder;
    const QString stateFile;
    // The geometry stateFile held at the start.
    QByteArray keptGeometry;
    QLabel *background;
    QPixmap backgroundPicture;
    DictionarySession dictionary;
    // Before anything can open a dialog.
    ModalWait modalWait {this};
    Direction shown = Direction::EnglishIndonesian;
    LookUpService lookUps;
    // The other direction's table, as the hint last read it.
    std::optional<LineTable> otherLines;
    QPointer<frmEdit> editDialog;

    LookUpTracker tracker;
    // The state files told of with a box this session: a later failure of
    // one goes to the status line only.
    QSet<QString> toldStateFiles;

public:
    /// Puts word in the search box as if typed and selects the entry it
    /// reaches: the head word, else its first base form, else its first
    /// spelling suggestion. A word that reaches nothing in this direction but
    /// does in the other turns the direction round first. While a dialog is
    /// open it waits until the dialog's command is done; of several, the
    /// latest is looked up.
    void lookUp(const QString &word);

private:
    void lookUpNow(const QString &word);
};
