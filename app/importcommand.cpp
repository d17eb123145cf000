#include "importcommand.h"

#include "dictionaryfile.h"
#include "addnewentries.h"
#include "prepareimport.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

// A bar on stderr, redrawn when the percentage changes.
class ProgressBar
{
public:
    bool show(qint64 done, qint64 total)
    {
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        if (percent != shown) {
            shown = percent;
            const int filled = percent * Width / 100;
            std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                         QByteArray(Width - filled, '-').constData(), percent);
            std::fflush(stderr);
        }
        return true;
    }

    void finish()
    {
        if (shown >= 0)
            std::fputs("\n", stderr);
    }

private:
    static constexpr int Width = 40;
    int shown = -1;
};

} // namespace

Result<> RunImportCommand(const ImportRequest &request)
{
    ProgressBar bar;
    ImportProgress progress;
    if (isatty(fileno(stderr)))
        progress = [&bar](qint64 done, qint64 total) { return bar.show(done, total); };
    const Result<PreparedImport> outcome = PrepareImport(request.sources, request.reverse, progress);
    bar.finish();
    if (!outcome) {
        if (outcome.error().cancelled())
            return std::unexpected(Failure {Failure::Outcome::Cancelled, QString(), QStringLiteral("the import was cancelled")});
        return std::unexpected(outcome.error());
    }

    DictionaryFile dictionary;
    if (Result<> read = dictionary.ReadDictionaryFile(request.into); !read)
        return read;
    const Result<NewEntries> added = AddNewEntries(dictionary, *outcome);
    if (!added)
        return std::unexpected(added.error());
    std::printf("%s\n", qPrintable(ImportSummary(*added)));
    return {};
}
