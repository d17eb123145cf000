#include "exportcommand.h"

#include "irregularforms.h"
#include "linetable.h"
#include "progressbar.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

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

    ProgressBar bar;
    ExportProgress progress;
    if (StandardErrorIsTerminal())
        progress = [&bar](qint64 done, qint64 total) { return bar.show(done, total); };
    const Result<ExportSummary> summary = ExportDictionary(*table, request.format, request.output, options, progress);
    bar.finish();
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
