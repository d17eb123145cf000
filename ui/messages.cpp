#include "messages.h"

#include "dictionarysession.h"

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QStringLiteral("Brenvik Dictionary"), text, QMessageBox::Ok, parent);
    box.exec();
}

void ReportUnsavedChange(QWidget *parent, const Failure &failure, const DictionarySession &session)
{
    if (failure.changedElsewhere()) {
        ShowMessage(parent,
                    QStringLiteral("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n%1\n\n"
                                   "Kamus dimuat ulang; silakan ulangi perubahan Anda.")
                        .arg(failure.path),
                    QMessageBox::Warning);
        if (session.readFailure())
            ReportUnreadableDictionary(parent, *session.readFailure());
        return;
    }
    ShowMessage(parent,
                QStringLiteral("Kamus tidak dapat disimpan:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(failure.path, failure.reason),
                QMessageBox::Warning);
}

void ReportUnreadableDictionary(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent, QStringLiteral("Kamus tidak dapat dibaca:\n%1\n\n%2").arg(failure.path, failure.reason),
                QMessageBox::Warning);
}
