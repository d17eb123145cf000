#include "ui/frmmainui.h"

#include "ui/focusring.h"
#include "ui/meaningview.h"
#include "ui/palette.h"
#include "ui/searchhint.h"
#include "ui/twips.h"
#include "ui/wordlist.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace {

// The client area as designed, which is also the least the window shows.
constexpr QSize DesignedClient(pixels(5010), pixels(4755));

} // namespace

void frmMainUi::setupUi(QMainWindow *window, LookUpService &lookUps)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    client->setMinimumSize(DesignedClient);
    useBlackOnWhite(client);
    window->setCentralWidget(client);

    // Drawn from the top-left corner; only the corner of the larger picture
    // that the window shows at its designed size is built in.
    background = new QLabel(client);
    background->setObjectName(QStringLiteral("background"));
    backgroundPicture = QPixmap(QStringLiteral(":/pictures/background.ppm"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(QCoreApplication::translate("frmMain", "Search"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(pixels(120), pixels(0));
    Label1->adjustSize();

    // Beside the label, where the eye is while typing, and over neither the
    // list nor the meaning.
    lblHint = new SearchHint(lookUps, client);
    lblHint->setObjectName(QStringLiteral("lblHint"));

    txtCari = new QLineEdit(client);
    txtCari->setObjectName(QStringLiteral("txtCari"));
    txtCari->setToolTip(QCoreApplication::translate("frmMain", "Cari Kata"));
    txtCari->setAccessibleName(QCoreApplication::translate("frmMain", "Cari Kata"));
    Label1->setBuddy(txtCari);
    // A style sheet takes its colours from the desktop, not from the window:
    // it names the window's own.
    txtCari->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(dark); background: white; color: black;"
                       " selection-background-color: navy; selection-color: white; }"));

    lstData = new WordList(client);
    lstData->setObjectName(QStringLiteral("lstData"));
    lstData->setToolTip(QCoreApplication::translate("frmMain", "Daftar Kata"));
    lstData->setAccessibleName(QCoreApplication::translate("frmMain", "Daftar Kata"));
    lstData->setFrameStyle(QFrame::Box | QFrame::Plain);
    showFocusRing(lstData);

    txtData = new MeaningView(client);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setToolTip(QCoreApplication::translate("frmMain", "Arti"));
    txtData->setAccessibleName(QCoreApplication::translate("frmMain", "Arti"));
    txtData->setReadOnly(true);
    // A caret, shown only with the focus, lets a screen reader read the
    // meaning line by line.
    txtData->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Its text is only ever replaced whole, so there is nothing to undo.
    txtData->setUndoRedoEnabled(false);
    txtData->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtData->setFrameStyle(QFrame::Box | QFrame::Plain);
    showFocusRing(txtData);
    // Opaque, so that a new meaning does not draw the picture under it again.
    txtData->setAutoFillBackground(true);

    lblKept = new QLabel(QCoreApplication::translate("frmMain", "★"), client);
    lblKept->setObjectName(QStringLiteral("lblKept"));
    lblKept->setAccessibleName(QCoreApplication::translate("frmMain", "Kata disimpan"));
    lblKept->setToolTip(QCoreApplication::translate("frmMain", "Kata ini disimpan untuk dipelajari (Ctrl+D)"));
    lblKept->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblKept->hide();

    // The hint's offers take the focus only while there are some; Qt puts
    // in the order only a control that takes it.
    lblHint->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(txtCari, lblHint);
    QWidget::setTabOrder(lblHint, txtData);
    QWidget::setTabOrder(txtData, lstData);
    lblHint->setFocusPolicy(Qt::NoFocus);
    txtCari->setFocus();

    lblStatus = new QLabel(window->statusBar());
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    window->statusBar()->addWidget(lblStatus, 1);

    layOut(client->size());
    setupMenus(window);
}

void frmMainUi::setupMenus(QMainWindow *window)
{
    mnuData = window->menuBar()->addMenu(QCoreApplication::translate("frmMain", "&Dictionary"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    const auto item = [this](const char *text, const char *name, const QKeySequence &key) {
        QAction *action = mnuData->addAction(QCoreApplication::translate("frmMain", text));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    mnuEnId = item(QT_TRANSLATE_NOOP("frmMain", "&Inggris - Indonesia"), "mnuEnId", Qt::Key_F1);
    mnuIdEn = item(QT_TRANSLATE_NOOP("frmMain", "In&donesia - Inggris"), "mnuIdEn", Qt::Key_F2);
    // The checked direction stays checked when chosen again, and then
    // nothing is loaded: only a newly checked one loads its dictionary.
    auto *directions = new QActionGroup(window);
    for (QAction *direction : {mnuEnId, mnuIdEn}) {
        direction->setCheckable(true);
        directions->addAction(direction);
    }
    mnuData->addSeparator();
    mnuCariArti = item(QT_TRANSLATE_NOOP("frmMain", "&Cari dalam Arti..."), "mnuCariArti", Qt::CTRL | Qt::Key_F);
    mnuData->addSeparator();
    mnuImpor = item(QT_TRANSLATE_NOOP("frmMain", "I&mpor Kamus..."), "mnuImpor", Qt::CTRL | Qt::Key_I);
    mnuEkspor = item(QT_TRANSLATE_NOOP("frmMain", "&Ekspor Kamus..."), "mnuEkspor", QKeySequence());
    mnuData->addSeparator();
    mnuKeluar = item(QT_TRANSLATE_NOOP("frmMain", "&Keluar"), "mnuKeluar", Qt::CTRL | Qt::Key_Q);
}

void frmMainUi::layOut(QSize clientSize)
{
    // The room beyond the designed size goes to the search box and the hint
    // in width, and to the list and the meaning in width and height: the
    // meaning, the longer text, takes three quarters of the width.
    const QSize client = clientSize.expandedTo(DesignedClient);
    const int wider = client.width() - DesignedClient.width();
    const int taller = client.height() - DesignedClient.height();
    const int listWider = wider / 4;

    // At the designed size the picture is shown as it is, pixel for pixel;
    // larger, it is stretched to cover the client area, keeping its shape.
    background->setGeometry(QRect(QPoint(0, 0), client));
    background->setPixmap(client == DesignedClient ? backgroundPicture
                                                   : backgroundPicture.scaled(client, Qt::KeepAspectRatioByExpanding,
                                                                              Qt::SmoothTransformation));

    // The kept-word marker stands at the right end of the hint's line.
    const int hintLeft = Label1->geometry().right() + pixels(120);
    const int lineEnd = pixels(4995) + wider;
    const int keptWidth = pixels(240);
    lblHint->setGeometry(hintLeft, 0, lineEnd - keptWidth - hintLeft, pixels(240));
    lblKept->setGeometry(lineEnd - keptWidth, 0, keptWidth, pixels(240));
    txtCari->setGeometry(twipsRect(120, 240, 4875, 315).adjusted(0, 0, wider, 0));
    lstData->setGeometry(twipsRect(120, 600, 2115, 4125).adjusted(0, 0, listWider, taller));
    txtData->setGeometry(twipsRect(2400, 600, 2535, 4155).adjusted(listWider, 0, wider, taller));
}
