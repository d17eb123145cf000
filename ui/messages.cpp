#include "ui/messages.h"

#include "domain/dictionarysession.h"
#include "domain/statefiles.h"
#include "store/failure.h"
#include "ui/programicon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// The context the boxes' texts are translated in.
struct Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The state files' texts have a context of their own.
struct StateFiles
{
    Q_DECLARE_TR_FUNCTIONS(StateFiles)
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

QString FailureText(const Failure &failure)
{
    QString what;
    switch (failure.kind) {
    case Failure::Kind::CannotRead:
        what = Messages::tr("Berkas tidak dapat dibaca");
        break;
    case Failure::Kind::CannotWrite:
        what = Messages::tr("Berkas tidak dapat ditulis");
        break;
    case Failure::Kind::CannotReplace:
        what = Messages::tr("Berkas tidak dapat menggantikan berkas lama");
        break;
    case Failure::Kind::Missing:
        what = Messages::tr("Tidak ditemukan");
        break;
    case Failure::Kind::InUse:
        what = Messages::tr("Sedang dipakai program lain");
        break;
    case Failure::Kind::NoAnswer:
        what = Messages::tr("Program yang sedang berjalan tidak menjawab");
        break;
    case Failure::Kind::TooLarge:
        what = Messages::tr("Terlalu besar");
        break;
    case Failure::Kind::NotRepresentable:
        what = Messages::tr("Ada yang tidak dapat dimuat dalam format berkas ini");
        break;
    case Failure::Kind::NotADictionary:
        what = Messages::tr("Bukan jenis kamus yang dikenal");
        break;
    case Failure::Kind::Damaged:
        what = Messages::tr("Isi berkas rusak");
        break;
    case Failure::Kind::Refused:
        what = Messages::tr("Permintaan tidak dapat dijalankan");
        break;
    case Failure::Kind::ChangedElsewhere:
        what = Messages::tr("Berkas telah diubah oleh program lain");
        break;
    case Failure::Kind::Cancelled:
        what = Messages::tr("Dibatalkan");
        break;
    case Failure::Kind::Outdated:
        what = Messages::tr("Perintah sudah tidak berlaku");
        break;
    }
    return failure.detail.isEmpty() ? what : Messages::tr("%1. Rincian: %2").arg(what, failure.detail);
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
                    .arg(failure.path, FailureText(failure)),
                QMessageBox::Warning);
}

void ReportUnreadableDictionary(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent, Messages::tr("Kamus tidak dapat dibaca:\n%1\n\n%2").arg(failure.path, FailureText(failure)),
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

QString UnreadableStateFileText(const UnreadStateFile &unread)
{
    const Failure &failure = unread.failure;
    if (!unread.setAside) {
        return StateFiles::tr("Berkas ini tidak dapat dibaca:\n%1\n\nIsinya tidak dimuat kali ini; berkas itu "
                              "dibiarkan apa adanya.\n\nRincian: %2")
            .arg(failure.path, failure.detail);
    }
    const Result<QString> &aside = *unread.setAside;
    if (!aside) {
        return StateFiles::tr("Berkas ini rusak:\n%1\n\nBerkas itu tidak dapat disisihkan.\n\nRincian: %2; %3")
            .arg(failure.path, failure.detail, aside.error().detail);
    }
    return StateFiles::tr("Berkas ini rusak:\n%1\n\nBerkas itu disisihkan sebagai %2 dan dimulai baru.\n\nRincian: %3")
        .arg(failure.path, *aside, failure.detail);
}

QString UnsavedStateFileText(const Failure &failure)
{
    return StateFiles::tr("Berkas ini tidak dapat disimpan:\n%1\n\nRiwayat dan kata disimpan tetap tercatat sampai "
                          "program ditutup, tetapi tidak untuk lain kali. Bila gagal lagi, hanya baris status yang "
                          "memberi tahu.\n\nRincian: %2")
        .arg(failure.path, failure.detail);
}

QString StateFileFailedAgainText(const Failure &failure)
{
    return StateFiles::tr("Masih tidak dapat disimpan: %1").arg(QFileInfo(failure.path).fileName());
}
