#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class WordList;
class frmEdit;
struct StoreStatus;

// The main window: the search box, the word list, the meaning box and the
// menus. The handlers keep the names of the events they answer.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    /// programFolder holds the two dictionary files.
    explicit frmMain(const QString &programFolder, QWidget *parent = nullptr);

    /// Reads path into the table and refills the word list; the busy state
    /// always ends, and an unreadable file is reported to the user.
    void LoadDictionary(const QString &path);

    /// Makes the store's table the one this window shows, before a change:
    /// ok, or why the change must not go ahead (changedElsewhere when the
    /// file no longer holds what the window shows).
    StoreStatus claimStoreTable();

    QLabel *Label1;
    QLineEdit *txtCari;
    WordList *lstData;
    QPlainTextEdit *txtData;

    QMenu *mnuData;
    QAction *mnuEnId;
    QAction *mnuIdEn;
    QMenu *mnuEdit;
    QAction *mnuTambah;
    QAction *mnuPerbaiki;
    QAction *mnuHapus;
    QAction *mnuTentang;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();

    void Form_Load();
    void mnuEnId_Click();
    void mnuIdEn_Click();
    void chooseDirection(QAction *chosen, QAction *other, const QString &fileName, const QString &caption);

    void lstData_Click();
    void txtCari_Change();
    void txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers shift);

    void mnuHapus_Click();
    void mnuTambah_Click();
    void mnuPerbaiki_Click();
    void mnuTentang_Click();
    // The one entry dialog, created on first use; every close discards it.
    frmEdit *editForm();
    void rememberShownTable(const QString &path);

    const QString programFolder;
    QPointer<frmEdit> editDialog;
    // The table the word list was filled from, sharing its lines, and its
    // file. The store holds one table for the whole program, so another
    // window's load replaces the store's but not this one.
    QStringList shownLines;
    QString shownPath;
    // The window whose load or claim last filled the store's table.
    static const frmMain *tableReader;
};
