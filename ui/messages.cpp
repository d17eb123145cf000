#include "messages.h"

#include "dictionarysession.h"
#include "programicon.h"

#include <QCoreApplication>

namespace {

// The context the boxes' texts are translated in.
struct Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

struct NextAnswer
{
    QMessageBox::StandardButton answer;
    QList<Message> *shown;
};

QList<NextAnswer> nextAnswers;

} // namespace

QMessageBox::StandardButton Ask(QWidget *parent, const Message &message)
{
    if (!nextAnswers.isEmpty()) {
        const NextAnswer next = nextAnswers.takeFirst();
        next.shown->append(message);
        return next.answer;
    }
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    // A box with no parent, as at start-up, has no window to take it from.
    box.setWindowIcon(ProgramIcon());
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    Ask(parent, {Messages::tr("Brenvik Dictionary"), text, icon, QMessageBox::Ok, QMessageBox::NoButton});
}

bool ConfirmDelete(QWidget *parent, const QString &word)
{
    return Ask(parent, {Messages::tr("Hapus Data"), Messages::tr("Anda yakin ingin menghapus kata '%1' ?").arg(word),
                        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        == QMessageBox::Yes;
}

void ReportUnsavedChange(QWidget *parent, const Failure &failure, const DictionarySession &session)
{
    if (failure.changedElsewhere()) {
        ShowMessage(parent,
                    Messages::tr("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n%1\n\n"
                                 "Kamus dimuat ulang; silakan ulangi perubahan Anda.")
                        .arg(failure.path),
                    QMessageBox::Warning);
        if (session.readFailure())
            ReportUnreadableDictionary(parent, *session.readFailure());
        return;
    }
    ShowMessage(parent,
                Messages::tr("Kamus tidak dapat disimpan:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(failure.path, failure.reason),
                QMessageBox::Warning);
}

void ReportUnreadableDictionary(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent, Messages::tr("Kamus tidak dapat dibaca:\n%1\n\n%2").arg(failure.path, failure.reason),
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
