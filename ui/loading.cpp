#include "frmmain.h"

#include "dictionary.h"
#include "wordlist.h"

#include <QDir>
#include <QMessageBox>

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
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    lstData->hide();

    const StoreStatus read = ReadDictionaryFile(path);
    lstData->clear();
    for (const QString &line : std::as_const(DictLines))
        lstData->append(HeadWord(line));
    // Fails on an empty list, which then keeps no selection.
    (void)lstData->setSelectedPosition(0);

    lstData->show();
    unsetCursor();
    setEnabled(true);

    if (!read.ok) {
        QMessageBox::warning(this, QStringLiteral("Brenvik Dictionary"),
                             QStringLiteral("Kamus tidak dapat dibaca:\n%1\n\n%2").arg(read.path, read.reason));
    }
}
