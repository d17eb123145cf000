#pragma once

#include "dictionarysession.h"
#include "wordfinder.h"

#include <QMainWindow>
#include <QPointer>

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
    /// folder holds the two dictionary files.
    explicit frmMain(const QString &folder, QWidget *parent = nullptr);

    /// Reads path into the table and refills the word list; the busy state
    /// always ends, and an unreadable file is reported to the user.
    void LoadDictionary(const QString &path);

    /// Says text on the status line and to a screen reader: what a command
    /// just did.
    void showStatus(const QString &text);

    DictionarySession &session() { return dictionary; }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createContextMenu();
    void showContextMenu(QAbstractScrollArea *over, QPoint position);

    void Form_Load();
    void mnuEnId_Click();
    void mnuIdEn_Click();
    void chooseDirection(const QString &fileName, Language language, const QString &caption,
                         const QString &direction);
    void mnuImpor_Click();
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
    // The one entry dialog, created on first use; every close discards it.
    frmEdit *editForm();

    const QString folder;
    DictionarySession dictionary;
    Language headWordLanguage = Language::English;
    QPointer<frmEdit> editDialog;
};
