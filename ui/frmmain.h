#pragma once

#include "dictionarysession.h"
#include "wordfinder.h"

#include <QMainWindow>
#include <QPointer>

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
    QMenu *mnuEdit;
    QAction *mnuTambah;
    QAction *mnuPerbaiki;
    QAction *mnuHapus;
    QAction *mnuUrungkan;
    QAction *mnuUlangi;
    QAction *mnuTentang;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();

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
    // The one entry dialog, created on first use; every close discards it.
    frmEdit *editForm();

    const QString folder;
    DictionarySession dictionary;
    Language headWordLanguage = Language::English;
    QPointer<frmEdit> editDialog;

public:
    /// Puts word in the search box as if typed and selects the entry it
    /// reaches: the head word, else its first base form, else its first
    /// spelling suggestion. A word that reaches nothing in this direction but
    /// does in the other turns the direction round first.
    void lookUp(const QString &word);
};
