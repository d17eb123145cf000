#include "app/exportcommand.h"

#include "app/progressbar.h"
#include "domain/direction.h"
#include "store/linetable.h"
#include "wordforms/irregularforms.h"

#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void interrupt(int)
{
    interrupted = 1;
}

// Named, else told by the file's name as the shipped dictionaries are named,
// else English-Indonesian.
Language headWordLanguage(const ExportRequest &request)
{
    if (const std::optional<Direction> named = Direction::fromCode(request.direction))
        return named->headWords();
    const Direction &indonesian = Direction::IndonesianEnglish;
    return QFileInfo(request.dictionary).fileName().startsWith(indonesian.code(), Qt::CaseInsensitive)
        ? indonesian.headWords()
        : Direction::EnglishIndonesian.headWords();
}

// Nothing was written and no dictionary was touched: like a bad source,
// whatever stopped the export exits 2.
std::unexpected<Failure> asBadInput(Failure failure)
{
    failure.outcome = Failure::Outcome::BadInput;
    return std::unexpected(std::move(failure));
}

} // namespace

Result<> RunExportCommand(const ExportRequest &request)
{
    // Only read: an export never makes, tidies or locks its dictionary.
    const Result<LineTable> table = ReadLineTable(request.dictionary);
    if (!table)
        return asBadInput(table.error());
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
    const Progress progress = [&bar, showBar](qint64 done, qint64 total) {
        if (showBar)
            bar.show(done, total);
        return interrupted == 0;
    };
    const Result<ExportSummary> summary = ExportDictionary(*table, request.format, request.output, options, progress);
    bar.finish();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (!summary && summary.error().cancelled())
        return FailCancelled(QString(), QStringLiteral("the export was cancelled"));
    if (!summary)
        return asBadInput(summary.error());
    std::printf("%s\n", qPrintable(ExportSummaryLine(*summary)));
    return {};
}
