#include "importdialogs.h"

#include "messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

struct NextFileName
{
    QString name;
    QStringList *offeredFilters;
};

QList<NextFileName> nextFileNames;

} // namespace

void setNextFileName(const QString &name, QStringList &offeredFilters)
{
    nextFileNames.append({name, &offeredFilters});
}

void clearNextFileNames()
{
    nextFileNames.clear();
}

QString ChooseImportSource(QWidget *parent)
{
    const QStringList filters {
        QStringLiteral("Semua kamus (*.index *.ifo *.tsv *.kvx)"),
        QStringLiteral("dictd (*.index)"),
        QStringLiteral("StarDict (*.ifo)"),
        QStringLiteral("Teks UTF-8, kata TAB arti (*.tsv)"),
        QStringLiteral("Brenvik Dictionary (*.kvx)"),
    };
    if (!nextFileNames.isEmpty()) {
        const NextFileName next = nextFileNames.takeFirst();
        *next.offeredFilters = filters;
        return next.name;
    }
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Impor Kamus"), QString(),
                                        filters.join(QStringLiteral(";;")));
}

Result<PreparedImport> PrepareImportShowingProgress(QWidget *parent, const QString &source)
{
    constexpr int Steps = 1000;
    QProgressDialog progress(QStringLiteral("Mengimpor %1 ...").arg(QFileInfo(source).fileName()),
                             QStringLiteral("Batal"), 0, Steps, parent);
    progress.setWindowTitle(QStringLiteral("Impor Kamus"));
    // Window-modal, so that setValue() lets Cancel be pressed while the
    // sources are read; shown from the start, so that Cancel is always there.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    return PrepareImport({source}, false, [&progress](qint64 done, qint64 total) {
        progress.setValue(total > 0 ? int(done * Steps / total) : Steps);
        return !progress.wasCanceled();
    });
}

void ReportFailedImport(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent,
                QStringLiteral("Kamus tidak dapat diimpor:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(failure.path, failure.reason),
                QMessageBox::Warning);
}
