#include "app/importcommand.h"

#include "app/progressbar.h"
#include "import/addnewentries.h"
#include "import/prepareimport.h"
#include "store/dictionaryfile.h"

#include <cstdio>

Result<> RunImportCommand(const ImportRequest &request)
{
    ProgressBar bar;
    Progress progress;
    if (StandardErrorIsTerminal())
        progress = [&bar](qint64 done, qint64 total) { return bar.show(done, total); };
    const Result<PreparedImport> outcome = PrepareImport(request.sources, request.reverse, progress);
    bar.finish();
    if (!outcome) {
        if (outcome.error().cancelled())
            return FailCancelled(QString(), QStringLiteral("the import was cancelled"));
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
