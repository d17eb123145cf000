#include "importdialogs.h"

#include "messages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// The context the import's texts are translated in.
struct ImportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ImportDialogs)
};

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
        ImportDialogs::tr("Semua kamus (*.index *.ifo *.tsv *.kvx)"),
        ImportDialogs::tr("dictd (*.index)"),
        ImportDialogs::tr("StarDict (*.ifo)"),
        ImportDialogs::tr("Teks UTF-8, kata TAB arti (*.tsv)"),
        ImportDialogs::tr("Brenvik Dictionary (*.kvx)"),
    };
    if (!nextFileNames.isEmpty()) {
        const NextFileName next = nextFileNames.takeFirst();
        *next.offeredFilters = filters;
        return next.name;
    }
    return QFileDialog::getOpenFileName(parent, ImportDialogs::tr("Impor Kamus"), QString(),
                                        filters.join(QStringLiteral(";;")));
}

QString ChooseKeptWordsExport(QWidget *parent)
{
    const QStringList filters {ImportDialogs::tr("Teks UTF-8 dengan tab (*.tsv *.txt)")};
    if (!nextFileNames.isEmpty()) {
        const NextFileName next = nextFileNames.takeFirst();
        *next.offeredFilters = filters;
        return next.name;
    }
    return QFileDialog::getSaveFileName(parent, ImportDialogs::tr("Ekspor Kata Disimpan"),
                                        ImportDialogs::tr("kata-disimpan.tsv"), filters.join(QStringLiteral(";;")));
}

Result<PreparedImport> PrepareImportShowingProgress(QWidget *parent, const QString &source)
{
    constexpr int Steps = 1000;
    QProgressDialog progress(ImportDialogs::tr("Mengimpor %1 ...").arg(QFileInfo(source).fileName()),
                             ImportDialogs::tr("Batal"), 0, Steps, parent);
    progress.setWindowTitle(ImportDialogs::tr("Impor Kamus"));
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
                ImportDialogs::tr("Kamus tidak dapat diimpor:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(failure.path, failure.reason),
                QMessageBox::Warning);
}
