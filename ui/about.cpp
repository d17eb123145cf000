#include "frmmain.h"

#include "frmedit.h"

frmEdit *frmMain::editForm()
{
    // A hidden dialog was closed and only waits for its deletion; the next
    // use starts afresh either way.
    if (editDialog && editDialog->isHidden()) {
        editDialog->deleteLater();
        editDialog.clear();
    }
    if (!editDialog)
        editDialog = new frmEdit(*this);
    return editDialog;
}

void frmMain::mnuTentang_Click()
{
    // Shown again as it is when already open; the main window stays usable.
    frmEdit *about = editForm();
    about->show();
    about->raise();
    about->activateWindow();
}
