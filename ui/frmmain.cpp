#include "frmmain.h"

#include "palette.h"
#include "twips.h"
#include "wordlist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

frmMain::frmMain(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent)
    , programFolder(programFolder)
{
    setWindowTitle(QStringLiteral("Brenvik Dictionary V1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    createControls();
    createMenus();

    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(pixels(5010), pixels(4755) + menuHeight);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));

    Form_Load();
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    useBlackOnWhite(client);
    setCentralWidget(client);

    // The picture is larger than the window and drawn from its top-left
    // corner at its own size, so only that corner is ever seen.
    auto *background = new QLabel(client);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(QPixmap(QStringLiteral(":/pictures/background.jpg")));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->setGeometry(0, 0, pixels(5010), pixels(4755));

    Label1 = new QLabel(QStringLiteral("Search"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(pixels(120), pixels(0));
    Label1->adjustSize();

    txtCari = new QLineEdit(client);
    txtCari->setObjectName(QStringLiteral("txtCari"));
    txtCari->setGeometry(twipsRect(120, 240, 4875, 315));
    txtCari->setToolTip(QStringLiteral("Cari Kata"));
    // A style sheet takes its colours from the desktop, not from the window:
    // it names the window's own.
    txtCari->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); background: white; color: black;"
                                          " selection-background-color: navy; selection-color: white; }"));
    txtCari->installEventFilter(this);
    connect(txtCari, &QLineEdit::textChanged, this, &frmMain::txtCari_Change);

    lstData = new WordList(client);
    lstData->setObjectName(QStringLiteral("lstData"));
    lstData->setGeometry(twipsRect(120, 600, 2115, 4125));
    lstData->setToolTip(QStringLiteral("Daftar Kata"));
    lstData->setFrameStyle(QFrame::Box | QFrame::Plain);
    connect(lstData, &WordList::selectionEvent, this, &frmMain::lstData_Click);

    txtData = new QPlainTextEdit(client);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setGeometry(twipsRect(2400, 600, 2535, 4155));
    txtData->setToolTip(QStringLiteral("Arti"));
    txtData->setReadOnly(true);
    txtData->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtData->setFrameStyle(QFrame::Box | QFrame::Plain);

    setTabOrder(txtCari, txtData);
    setTabOrder(txtData, lstData);
    txtCari->setFocus();
}

void frmMain::createMenus()
{
    mnuData = menuBar()->addMenu(QStringLiteral("Dictionary"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    mnuEnId = mnuData->addAction(QStringLiteral("Inggris - Indonesia"));
    mnuEnId->setObjectName(QStringLiteral("mnuEnId"));
    mnuEnId->setShortcut(QKeySequence(Qt::Key_F1));
    mnuIdEn = mnuData->addAction(QStringLiteral("Indonesia - Inggris"));
    mnuIdEn->setObjectName(QStringLiteral("mnuIdEn"));
    mnuIdEn->setShortcut(QKeySequence(Qt::Key_F2));
    for (QAction *direction : {mnuEnId, mnuIdEn}) {
        direction->setCheckable(true);
        // A checkable action flips its own mark before its handlers run; undo
        // that first, since the direction commands read and set the marks.
        connect(direction, &QAction::triggered, this, [direction] { direction->setChecked(!direction->isChecked()); });
    }
    connect(mnuEnId, &QAction::triggered, this, &frmMain::mnuEnId_Click);
    connect(mnuIdEn, &QAction::triggered, this, &frmMain::mnuIdEn_Click);

    mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuTambah = mnuEdit->addAction(QStringLiteral("Tambah"));
    mnuTambah->setObjectName(QStringLiteral("mnuTambah"));
    mnuTambah->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuPerbaiki = mnuEdit->addAction(QStringLiteral("Perbaiki"));
    mnuPerbaiki->setObjectName(QStringLiteral("mnuPerbaiki"));
    mnuPerbaiki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuHapus = mnuEdit->addAction(QStringLiteral("Hapus"));
    mnuHapus->setObjectName(QStringLiteral("mnuHapus"));
    mnuHapus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The Edit menu is hidden; its commands stay on the window so their
    // shortcuts still reach them.
    mnuEdit->menuAction()->setVisible(false);
    addActions({mnuTambah, mnuPerbaiki, mnuHapus});
    connect(mnuTambah, &QAction::triggered, this, &frmMain::mnuTambah_Click);
    connect(mnuPerbaiki, &QAction::triggered, this, &frmMain::mnuPerbaiki_Click);
    connect(mnuHapus, &QAction::triggered, this, &frmMain::mnuHapus_Click);

    mnuTentang = menuBar()->addAction(QStringLiteral("About"));
    mnuTentang->setObjectName(QStringLiteral("mnuTentang"));
    connect(mnuTentang, &QAction::triggered, this, &frmMain::mnuTentang_Click);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCari && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        int keyCode = keyEvent->key();
        txtCari_KeyDown(keyCode, keyEvent->modifiers());
        if (keyCode == 0)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
