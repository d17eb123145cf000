#pragma once

#include <QPixmap>
#include <QSize>

class LookUpService;
class MeaningView;
class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class SearchHint;
class WordList;

// The main window's controls, made and placed as designed, as a form
// designer would make them; the window wires them. Their texts are
// translated in the window's context.
struct frmMainUi
{
    /// Makes the controls in a new client area of window, and the status
    /// line; the hint answers from lookUps, which must outlive it.
    void setupUi(QMainWindow *window, LookUpService &lookUps);
    /// Places the controls for the client area's size.
    void layOut(QSize clientSize);
    // The Dictionary menu, first on the menu bar.
    void setupMenus(QMainWindow *window);

    QLabel *background;
    QPixmap backgroundPicture;
    QLabel *Label1;
    QLineEdit *txtCari;
    SearchHint *lblHint;
    QLabel *lblKept;
    WordList *lstData;
    MeaningView *txtData;
    QLabel *lblStatus;
    QMenu *mnuData;
    QAction *mnuEnId;
    QAction *mnuIdEn;
    QAction *mnuCariArti;
    QAction *mnuImpor;
    QAction *mnuEkspor;
    QAction *mnuKeluar;
};
