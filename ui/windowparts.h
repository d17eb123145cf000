#pragma once

// The main window's parts, found by the object names it gives them: for what
// drives the window from outside, the tests and the benchmark. A name the
// window does not give is a fault of the caller.

#include "ui/frmmain.h"
#include "ui/searchhint.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

template<typename Part>
Part *WindowPart(const frmMain &window, const char *name)
{
    Part *part = window.findChild<Part *>(QLatin1String(name));
    Q_ASSERT_X(part, "WindowPart", name);
    return part;
}

inline QLabel *Label1(const frmMain &window)
{
    return WindowPart<QLabel>(window, "Label1");
}
inline QLineEdit *txtCari(const frmMain &window)
{
    return WindowPart<QLineEdit>(window, "txtCari");
}
inline SearchHint *lblHint(const frmMain &window)
{
    return WindowPart<SearchHint>(window, "lblHint");
}
inline QLabel *lblKept(const frmMain &window)
{
    return WindowPart<QLabel>(window, "lblKept");
}
inline WordList *lstData(const frmMain &window)
{
    return WindowPart<WordList>(window, "lstData");
}
inline QPlainTextEdit *txtData(const frmMain &window)
{
    return WindowPart<QPlainTextEdit>(window, "txtData");
}
inline QLabel *lblStatus(const frmMain &window)
{
    return WindowPart<QLabel>(window, "lblStatus");
}

inline QMenu *mnuData(const frmMain &window)
{
    return WindowPart<QMenu>(window, "mnuData");
}
inline QMenu *mnuEdit(const frmMain &window)
{
    return WindowPart<QMenu>(window, "mnuEdit");
}
inline QMenu *mnuPopup(const frmMain &window)
{
    return WindowPart<QMenu>(window, "mnuPopup");
}
inline QMenu *mnuRiwayat(const frmMain &window)
{
    return WindowPart<QMenu>(window, "mnuRiwayat");
}

inline QAction *mnuEnId(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuEnId");
}
inline QAction *mnuIdEn(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuIdEn");
}
inline QAction *mnuImpor(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuImpor");
}
inline QAction *mnuEkspor(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuEkspor");
}
inline QAction *mnuTambah(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuTambah");
}
inline QAction *mnuPerbaiki(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuPerbaiki");
}
inline QAction *mnuHapus(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuHapus");
}
inline QAction *mnuTentang(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuTentang");
}
inline QAction *mnuKembali(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuKembali");
}
inline QAction *mnuMaju(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuMaju");
}
inline QAction *mnuHapusRiwayat(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuHapusRiwayat");
}
inline QAction *mnuSimpanKata(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuSimpanKata");
}
inline QAction *mnuKataDisimpan(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuKataDisimpan");
}
inline QAction *mnuEksporKata(const frmMain &window)
{
    return WindowPart<QAction>(window, "mnuEksporKata");
}
