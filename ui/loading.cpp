#include "frmmain.h"

#include "dictionary.h"
#include "messages.h"
#include "wordlist.h"

#include <QDir>
#include <QPointer>

void frmMain::Form_Load()
{
    mnuEnId_Click();
}

void frmMain::mnuEnId_Click()
{
    chooseDirection(mnuEnId, mnuIdEn, QStringLiteral("en-id.kvx"),
                    QStringLiteral("Brenvik Dictionary V1.0: Inggris-Indonesia"));
}

void frmMain::mnuIdEn_Click()
{
    chooseDirection(mnuIdEn, mnuEnId, QStringLiteral("id-en.kvx"),
                    QStringLiteral("Brenvik Dictionary V1.0: Indonesia-Inggris"));
}

void frmMain::chooseDirection(QAction *chosen, QAction *other, const QString &fileName, const QString &caption)
{
    if (chosen->isChecked())
        return;
    chosen->setChecked(true);
    other->setChecked(false);
    LoadDictionary(QDir(programFolder).filePath(fileName));
    setWindowTitle(caption);
}

void frmMain::LoadDictionary(const QString &path)
{
    // Disabling the window takes the keyboard focus away; give it back after.
    const QPointer<QWidget> focused = focusWidget();
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    lstData->hide();

    // The list shares the table's lines: it lets go of the old ones before
    // the read, so the old table and the new one are never held together.
    lstData->clear();
    shownLines = {};
    const StoreStatus read = ReadDictionaryFile(path);
    lstData->assignHeadWords(DictLines);
    rememberShownTable(path);
    // Fails on an empty list, which then keeps no selection.
    (void)lstData->setSelectedPosition(0);

    lstData->show();
    unsetCursor();
    setEnabled(true);
    if (focused)
        focused->setFocus();

    if (!read.ok) {
        ShowMessage(this, QStringLiteral("Kamus tidak dapat dibaca:\n%1\n\n%2").arg(read.path, read.reason),
                    QMessageBox::Warning);
    }
}
