#include "ui/messages.h"

#include "domain/dictionarysession.h"
#include "ui/programicon.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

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
    std::function<void()> whileOpen;
};

QList<NextAnswer> nextAnswers;

} // namespace

QMessageBox::StandardButton Ask(QWidget *parent, const Message &message)
{
    std::optional<NextAnswer> next;
    if (!nextAnswers.isEmpty()) {
        next = nextAnswers.takeFirst();
        next->shown->append(message);
        if (!next->whileOpen)
            return next->answer;
    }
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    // A box with no parent, as at start-up, has no window to take it from.
    box.setWindowIcon(ProgramIcon());
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    if (next) {
        QTimer::singleShot(0, &box, [&box, &next] {
            next->whileOpen();
            box.done(next->answer);
        });
        box.exec();
        return next->answer;
    }
    return QMessageBox::StandardButton(box.exec());
}

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    Ask(parent, {Messages::tr("Brenvik Dictionary"), text, icon, QMessageBox::Ok, QMessageBox::NoButton});
}

bool ConfirmDelete(QWidget *parent, const QString &word)
{
    return Ask(parent,
               {Messages::tr("Hapus Data"), Messages::tr("Anda yakin ingin menghapus kata '%1' ?").arg(word),
                QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        == QMessageBox::Yes;
}

void ReportUnsavedChange(QWidget *parent, const Failure &failure, const DictionarySession &session)
{
    if (failure.outdated()) {
        ShowMessage(parent,
                    Messages::tr("Perintah tidak dijalankan: kamus ini telah dibaca ulang, diubah, atau diganti "
                                 "arahnya sejak perintah itu diberikan:\n%1\n\nTidak ada yang ditulis; "
                                 "silakan ulangi perintah Anda.")
                        .arg(failure.path),
                    QMessageBox::Warning);
        return;
    }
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

void setNextAnswer(QMessageBox::StandardButton answer, QList<Message> &shown, std::function<void()> whileOpen)
{
    nextAnswers.append({answer, &shown, std::move(whileOpen)});
}

void clearNextAnswers()
{
    nextAnswers.clear();
}
