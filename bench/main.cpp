#include "dictdimportfigures.h"
#include "exportfigures.h"
#include "figures.h"
#include "handoff.h"
#include "importfigures.h"
#include "lookupfigures.h"
#include "report.h"
#include "startup.h"
#include "synthetic.h"
#include "ui/frmmain.h"
#include "xserver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// The real program, window, find dialog, store and importer on synthetic
// dictionaries of two sizes, held to the physical floors of the same run; see
// README.md, "Performance".
// `brenvik-bench --peak-memory FILE` is the child run that measures one
// file's peak memory alone. Exits non-zero when a target is missed.
namespace {

constexpr int PeakMemoryRuns = 5;
constexpr int StartupRuns = 15;
constexpr int ImportRuns = 5;
constexpr int DictdImportRuns = 3;
constexpr int ExportRuns = 3;
constexpr int LookupRuns = 30;
constexpr int HandoffWords = 50;

void progress(const char *what, long long entries, const QElapsedTimer &timer)
{
    std::fprintf(stderr, "brenvik-bench: %s %lld entries took %.1f s\n", what, entries, double(timer.elapsed()) / 1000);
}

int run(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--peak-memory"))
        return PeakMemoryChild(arguments[2]);

    QTemporaryDir programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "brenvik-bench: no temporary folder: %s\n", qPrintable(programFolder.errorString()));
        return EXIT_FAILURE;
    }
    const QDir folder(programFolder.path());
    frmMain window(programFolder.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "brenvik-bench: the window was never shown\n");
        return EXIT_FAILURE;
    }

    // Fewer repeats at the large size keep the whole run within minutes.
    const std::vector<std::pair<qsizetype, Repeats>> plan = {
        {32767,
         {.loads = 200, .keyWords = 1000, .suggestWords = 200, .changeCycles = 34, .peakMemoryRuns = PeakMemoryRuns}},
        {1000000,
         {.loads = 30, .keyWords = 1000, .suggestWords = 200, .changeCycles = 15, .peakMemoryRuns = PeakMemoryRuns}},
    };
    BenchFigures figures;
    for (const auto &[entries, repeats] : plan) {
        QElapsedTimer timer;
        timer.start();
        std::fprintf(stderr, "brenvik-bench: %lld entries...\n", static_cast<long long>(entries));
        const SyntheticDictionary dictionary = GenerateDictionary(entries);
        const QString path = folder.filePath(QStringLiteral("synthetic-%1.kvx").arg(entries));
        figures.sizes.push_back(MeasureSize(window, dictionary, path, repeats));
        progress("the window at", entries, timer);

        if (entries != plan.back().first)
            continue;
        // The window lets go of the large table before the program is started.
        window.LoadDictionary(folder.filePath(QStringLiteral("empty.kvx")));
        timer.start();
        const XServer server;
        figures.startup = MeasureStartup(server, programFolder.path(), dictionary.bytes, StartupRuns);
        progress("start-up with", entries, timer);
        timer.start();
        figures.import = MeasureImport(dictionary, programFolder.path(), ImportRuns);
        progress("the import of", entries, timer);
        timer.start();
        figures.dictdImport = MeasureDictdImport(dictionary, programFolder.path(), DictdImportRuns);
        progress("the dictd import of", entries, timer);
        timer.start();
        figures.exported = MeasureExport(dictionary, programFolder.path(), ExportRuns);
        progress("the export of", entries, timer);
        timer.start();
        figures.lookup = MeasureLookupCli(dictionary, programFolder.path(), LookupRuns);
        progress("--lookup in", entries, timer);
    }
    figures.peakMemoryEmpty = MeasureEmptyPeakMemory(folder.filePath(QStringLiteral("empty.kvx")), PeakMemoryRuns);
    QElapsedTimer timer;
    timer.start();
    figures.handoff = MeasureHandoff(programFolder.path(), HandoffWords);
    std::fprintf(stderr, "brenvik-bench: %d hand-overs took %.1f s\n", HandoffWords, double(timer.elapsed()) / 1000);

    PrintFigures(figures);
    return PrintTargets(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    // Caught here, so the temporary folder and its large files go with the
    // stack as it unwinds.
    try {
        return run(argc, argv);
    } catch (const BenchFailure &failure) {
        std::fprintf(stderr, "brenvik-bench: %s\n", qPrintable(failure.reason));
        return EXIT_FAILURE;
    }
}
