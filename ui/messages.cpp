#include "messages.h"

#include "storestatus.h"

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QStringLiteral("Brenvik Dictionary"), text, QMessageBox::Ok, parent);
    box.exec();
}

void ReportUnsavedChange(QWidget *parent, const StoreStatus &status)
{
    if (status.changedElsewhere()) {
        ShowMessage(parent,
                    QStringLiteral("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n%1\n\n"
                                   "Kamus dimuat ulang; silakan ulangi perubahan Anda.")
                        .arg(status.path),
                    QMessageBox::Warning);
        return;
    }
    ShowMessage(parent,
                QStringLiteral("Kamus tidak dapat disimpan:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(status.path, status.reason),
                QMessageBox::Warning);
}
