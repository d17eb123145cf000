#include "frmmain.h"

#include "dictionary.h"
#include "messages.h"
#include "wordlist.h"

void frmMain::mnuHapus_Click()
{
    QMessageBox prompt(QMessageBox::Warning, QStringLiteral("Hapus Data"),
                       QStringLiteral("Anda yakin ingin menghapus kata '") + lstData->selectedText() + QStringLiteral("' ?"),
                       QMessageBox::Yes | QMessageBox::No, this);
    prompt.setDefaultButton(QMessageBox::Yes);
    if (prompt.exec() != QMessageBox::Yes)
        return;

    // With nothing selected this is -1: every entry is written back and none removed.
    const int position = lstData->selectedPosition();
    StoreStatus removed = claimStoreTable();
    if (removed.ok)
        removed = RemoveEntry(position);
    if (!removed.ok) {
        // Nothing was written: unless the file changed elsewhere and was
        // reloaded, the list still shows it with the entry selected.
        ReportUnsavedChange(*this, this, removed);
        return;
    }
    LoadDictionary(DictPath);
    // Refused only for -2, when nothing was selected; the first entry then stays selected.
    (void)lstData->setSelectedPosition(position - 1);
}
