#include "importcommand.h"

#include "dictionaryfile.h"
#include "addnewentries.h"
#include "prepareimport.h"

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

struct Command
{
    QStringList sources;
    QString into;
    bool reverse = false;
};

void printError(const QString &text)
{
    std::fprintf(stderr, "brenvik-dictionary: %s\n", qPrintable(text));
}

std::optional<Command> parse(const QStringList &arguments)
{
    Command command;
    bool importSeen = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--import") && !importSeen)
            importSeen = true;
        else if (argument == QStringLiteral("--into") && command.into.isEmpty() && i + 1 < arguments.size())
            command.into = arguments[++i];
        else if (argument == QStringLiteral("--reverse"))
            command.reverse = true;
        else if (argument.startsWith(QStringLiteral("--")) || !importSeen)
            return std::nullopt;
        else
            command.sources.append(argument);
    }
    if (command.sources.isEmpty() || command.into.isEmpty())
        return std::nullopt;
    return command;
}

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

bool IsImportCommand(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--import") == 0)
            return true;
    }
    return false;
}

int RunImportCommand(const QStringList &arguments)
{
    const std::optional<Command> command = parse(arguments);
    if (!command) {
        std::fputs("usage: brenvik-dictionary --import SOURCE... --into FILE [--reverse]\n"
                   "  SOURCE: a dictd .index, a StarDict .ifo, a UTF-8 .tsv or a .kvx file\n"
                   "  FILE: the .kvx dictionary the new head words are added to\n",
                   stderr);
        return 2;
    }

    ProgressBar bar;
    ImportProgress progress;
    if (isatty(fileno(stderr)))
        progress = [&bar](qint64 done, qint64 total) { return bar.show(done, total); };
    const Result<PreparedImport> outcome = PrepareImport(command->sources, command->reverse, progress);
    bar.finish();
    if (!outcome) {
        printError(outcome.error().cancelled() ? QStringLiteral("the import was cancelled") : outcome.error().describe());
        return 2;
    }
    const PreparedImport &prepared = *outcome;

    DictionaryFile dictionary;
    if (const Result<> read = dictionary.ReadDictionaryFile(command->into); !read) {
        printError(read.error().describe());
        return 1;
    }
    const Result<NewEntries> added = AddNewEntries(dictionary, prepared);
    if (!added) {
        printError(added.error().describe());
        return 1;
    }
    std::printf("%s\n", qPrintable(ImportSummary(*added)));
    return 0;
}
