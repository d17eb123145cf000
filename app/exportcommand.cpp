#include "exportcommand.h"

#include "irregularforms.h"
#include "linetable.h"
#include "progressbar.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void interrupt(int)
{
    interrupted = 1;
}

// Only read: an export never makes, tidies or locks its dictionary.
Result<LineTable> readDictionary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FailBadInput(path, file.errorString());
    LineTable table = LineTable::fromFileBytes(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return FailBadInput(path, file.errorString());
    return table;
}

// The shipped dictionaries are en-id.kvx and id-en.kvx.
Language headWordLanguage(const ExportRequest &request)
{
    if (!request.direction.isEmpty())
        return request.direction == QLatin1String("id-en") ? Language::Indonesian : Language::English;
    return QFileInfo(request.dictionary).fileName().startsWith(QLatin1String("id-en"), Qt::CaseInsensitive)
        ? Language::Indonesian
        : Language::English;
}

} // namespace

Result<> RunExportCommand(const ExportRequest &request)
{
    const Result<LineTable> table = readDictionary(request.dictionary);
    if (!table)
        return std::unexpected(table.error());
    ExportOptions options;
    options.title = request.title;
    options.language = headWordLanguage(request);
    if (options.language == Language::English)
        options.irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());

    // Ctrl+C cancels as the window's Cancel does, so nothing is left behind.
    std::signal(SIGINT, interrupt);
    std::signal(SIGTERM, interrupt);
    ProgressBar bar;
    const bool showBar = StandardErrorIsTerminal();
    const ExportProgress progress = [&bar, showBar](qint64 done, qint64 total) {
        if (showBar)
            bar.show(done, total);
        return interrupted == 0;
    };
    const Result<ExportSummary> summary = ExportDictionary(*table, request.format, request.output, options, progress);
    bar.finish();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (!summary && summary.error().cancelled())
        return std::unexpected(Failure {Failure::Outcome::Cancelled, QString(), QStringLiteral("the export was cancelled")});
    if (!summary) {
        // Nothing was written and no dictionary was touched: like a bad
        // source, whatever stopped it exits 2.
        Failure failure = summary.error();
        failure.outcome = Failure::Outcome::BadInput;
        return std::unexpected(failure);
    }
    std::printf("%s\n", qPrintable(ExportSummaryLine(*summary)));
    return {};
}
