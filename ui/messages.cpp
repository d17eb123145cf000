#include "messages.h"

#include "dictionary.h"
#include "frmmain.h"

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QStringLiteral("Brenvik Dictionary"), text, QMessageBox::Ok, parent);
    box.exec();
}

void ReportUnsavedChange(frmMain &window, QWidget *parent, const StoreStatus &status)
{
    if (status.changedElsewhere) {
        ShowMessage(parent,
                    QStringLiteral("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n%1\n\n"
                                   "Kamus dimuat ulang; silakan ulangi perubahan Anda.")
                        .arg(status.path),
                    QMessageBox::Warning);
        // Said first, so that a file that cannot be read now is reported after it.
        window.LoadDictionary(status.path);
        return;
    }
    ShowMessage(parent,
                QStringLiteral("Kamus tidak dapat disimpan:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(status.path, status.reason),
                QMessageBox::Warning);
}
