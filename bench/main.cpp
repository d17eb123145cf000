#include "figures.h"
#include "findfigures.h"
#include "frmmain.h"
#include "report.h"
#include "synthetic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// The real window and store on synthetic dictionaries of two sizes; see
// README.md, "Performance". `brenvik-bench --peak-memory FILE` is the child
// run that measures one size's peak memory alone; `brenvik-bench --find`
// takes the find in meanings figures alone.
namespace {

int run(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--peak-memory"))
        return PeakMemoryChild(arguments[2]);
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("--find"))
        return RunFindFigures();

    QTemporaryDir programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "brenvik-bench: no temporary folder: %s\n", qPrintable(programFolder.errorString()));
        return EXIT_FAILURE;
    }
    frmMain window(programFolder.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "brenvik-bench: the window was never shown\n");
        return EXIT_FAILURE;
    }

    // Fewer repeats at the large size keep the whole run within minutes.
    const std::vector<std::pair<qsizetype, Repeats>> plan = {
        {32767, {.loads = 200, .keyWords = 1000, .changeCycles = 34, .writes = 101, .peakMemoryRuns = 5}},
        {1000000, {.loads = 30, .keyWords = 1000, .changeCycles = 15, .writes = 31, .peakMemoryRuns = 5}},
    };
    std::vector<SizeFigures> sizes;
    for (const auto &[entries, repeats] : plan) {
        QElapsedTimer timer;
        timer.start();
        std::fprintf(stderr, "brenvik-bench: %lld entries...\n", static_cast<long long>(entries));
        const SyntheticDictionary dictionary = GenerateDictionary(entries);
        const QString path = QDir(programFolder.path()).filePath(QStringLiteral("synthetic-%1.kvx").arg(entries));
        sizes.push_back(MeasureSize(window, dictionary, path, repeats));
        std::fprintf(stderr, "brenvik-bench: %lld entries took %.1f s\n", static_cast<long long>(entries),
                     double(timer.elapsed()) / 1000);
    }
    PrintFigures(sizes);
    PrintTargets(sizes);
    return EXIT_SUCCESS;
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
