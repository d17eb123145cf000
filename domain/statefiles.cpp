#include "domain/statefiles.h"

#include "state/setaside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context the texts are translated in.
struct StateFiles
{
    Q_DECLARE_TR_FUNCTIONS(StateFiles)
};

} // namespace

QString StateFile(const QString &folder, const QString &kind, const QString &direction)
{
    return QDir(folder).filePath(QStringLiteral("%1-%2.tsv").arg(kind, direction));
}

QString SetAsideUnreadable(const Failure &failure)
{
    if (failure.outcome != Failure::Outcome::BadInput) {
        return StateFiles::tr("Berkas ini tidak dapat dibaca:\n%1\n\nIsinya tidak dimuat kali ini; berkas itu "
                              "dibiarkan apa adanya.\n\nRincian: %2")
            .arg(failure.path, failure.detail);
    }
    const Result<QString> aside = SetAsideDamaged(failure.path);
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
