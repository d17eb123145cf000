#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class WordList;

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

    const QString programFolder;
};
