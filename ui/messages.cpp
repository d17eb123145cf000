#include "messages.h"

#include "dictionarysession.h"

namespace {

struct NextAnswer
{
    QMessageBox::StandardButton answer;
    QList<Message> *shown;
};

QList<NextAnswer> nextAnswers;

// Every box of the program comes through here, so that a test can answer it.
QMessageBox::StandardButton Ask(QWidget *parent, const Message &message)
{
    if (!nextAnswers.isEmpty()) {
        const NextAnswer next = nextAnswers.takeFirst();
        next.shown->append(message);
        return next.answer;
    }
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    Ask(parent, {QStringLiteral("Brenvik Dictionary"), text, icon, QMessageBox::Ok, QMessageBox::NoButton});
}

bool ConfirmDelete(QWidget *parent, const QString &word)
{
    return Ask(parent, {QStringLiteral("Hapus Data"),
                        QStringLiteral("Anda yakin ingin menghapus kata '") + word + QStringLiteral("' ?"),
                        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        == QMessageBox::Yes;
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

void setNextAnswer(QMessageBox::StandardButton answer, QList<Message> &shown)
{
    nextAnswers.append({answer, &shown});
}

void clearNextAnswers()
{
    nextAnswers.clear();
}
