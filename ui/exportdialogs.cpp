#include "ui/exportdialogs.h"

#include "ui/importdialogs.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>

#include <array>

namespace {

// The context the export's texts are translated in.
struct ExportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ExportDialogs)
};

// A format as the save dialog offers it, and the extension of the file that
// names the export.
struct ExportKind
{
    ExportFormat format;
    const char *filter;
    const char *extension;
};

constexpr std::array<ExportKind, 3> Kinds = {{
    {ExportFormat::StarDict, QT_TRANSLATE_NOOP("ExportDialogs", "StarDict (*.ifo)"), ".ifo"},
    {ExportFormat::Dictd, QT_TRANSLATE_NOOP("ExportDialogs", "dictd (*.index)"), ".index"},
    {ExportFormat::Tsv, QT_TRANSLATE_NOOP("ExportDialogs", "Teks UTF-8, kata TAB arti (*.tsv)"), ".tsv"},
}};

const ExportKind &kindOf(ExportFormat format)
{
    for (const ExportKind &kind : Kinds) {
        if (kind.format == format)
            return kind;
    }
    return Kinds.front();
}

// Only an extension of the offered kinds is taken off: any other dot is part
// of the name the user gave.
QString withoutExtension(const QString &name)
{
    for (const ExportKind &kind : Kinds) {
        const QLatin1String extension(kind.extension);
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return name.chopped(extension.size());
    }
    return name;
}

} // namespace

Result<ExportTarget> ChooseExportTarget(QWidget *parent, const QString &dictionaryPath)
{
    QStringList filters;
    for (const ExportKind &kind : Kinds)
        filters.append(ExportDialogs::tr(kind.filter));
    QString selected;
    QString chosen;
    if (const std::optional<QString> next = TakeNextFileName(filters, &selected)) {
        chosen = *next;
    } else {
        // With the first type's extension, so that the dialog changes it as
        // another type is chosen.
        const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                      .filePath(QFileInfo(dictionaryPath).completeBaseName() + Kinds.front().extension);
        chosen = QFileDialog::getSaveFileName(parent, ExportDialogs::tr("Ekspor Kamus"), suggested,
                                              filters.join(QStringLiteral(";;")), &selected);
    }
    if (chosen.isEmpty())
        return FailCancelled();
    const qsizetype kind = qMax(filters.indexOf(selected), 0);
    return ExportTarget {withoutExtension(chosen), Kinds[size_t(kind)].format};
}

Result<ExportSummary> ExportShowingProgress(QWidget *parent, const LineTable &table, const ExportTarget &target,
                                            const ExportOptions &options)
{
    constexpr int Steps = 1000;
    const QString shownName = QFileInfo(target.output).fileName() + QLatin1String(kindOf(target.format).extension);
    QProgressDialog progress(ExportDialogs::tr("Mengekspor ke %1 ...").arg(shownName), ExportDialogs::tr("Batal"), 0,
                             Steps, parent);
    progress.setWindowTitle(ExportDialogs::tr("Ekspor Kamus"));
    // Window-modal, so that setValue() lets Cancel be pressed while the
    // files are made; shown from the start, so that Cancel is always there.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // One step may end at the total before the next begins: the dialog
    // stays until the export is over.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    return ExportDictionary(table, target.format, target.output, options, [&progress](qint64 done, qint64 total) {
        progress.setValue(total > 0 ? int(done * Steps / total) : Steps);
        return !progress.wasCanceled();
    });
}

QString ExportSummaryText(const ExportSummary &summary)
{
    QStringList files;
    for (const QString &file : summary.files)
        files.append(QDir::toNativeSeparators(file));
    QString text =
        ExportDialogs::tr("%n entri diekspor ke:", nullptr, int(summary.entries)) + u'\n' + files.join(u'\n');
    if (summary.leftOut > 0)
        text +=
            QStringLiteral("\n\n") + ExportDialogs::tr("%n baris tanpa kata dilewati.", nullptr, int(summary.leftOut));
    return text;
}

void ReportFailedExport(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent,
                ExportDialogs::tr("Kamus tidak dapat diekspor:\n%1\n\n%2").arg(failure.path, FailureText(failure)),
                QMessageBox::Warning);
}
