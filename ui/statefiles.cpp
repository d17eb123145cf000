#include "statefiles.h"

#include "messages.h"
#include "setaside.h"

#include <QCoreApplication>
#include <QDir>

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

void ReportUnreadableStateFile(QWidget *parent, const Failure &failure)
{
    // Only a file that was read and found wrong is moved: one that could not
    // be read at all may be fine.
    if (failure.outcome != Failure::Outcome::BadInput) {
        ShowMessage(parent, StateFiles::tr("Berkas ini tidak dapat dibaca:\n%1\n\n%2").arg(failure.path, failure.reason),
                    QMessageBox::Warning);
        return;
    }
    const Result<QString> aside = SetAsideDamaged(failure.path);
    const QString fate = aside ? StateFiles::tr("Berkas itu disisihkan sebagai %1 dan dimulai baru.").arg(*aside)
                               : StateFiles::tr("Berkas itu tidak dapat disisihkan: %1").arg(aside.error().reason);
    ShowMessage(parent, StateFiles::tr("Berkas ini rusak:\n%1\n\n%2\n\n%3").arg(failure.path, failure.reason, fate),
                QMessageBox::Warning);
}

void ReportUnsavedStateFile(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent, StateFiles::tr("Berkas ini tidak dapat disimpan:\n%1\n\n%2").arg(failure.path, failure.reason),
                QMessageBox::Warning);
}
