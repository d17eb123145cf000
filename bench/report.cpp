#include "report.h"

#include <QString>

#include <cstdio>

namespace {

struct Row
{
    const char *name;
    const Samples *samples;
    const char *unit;
};

std::vector<Row> rowsOf(const SizeFigures &figures)
{
    return {
        {"load", &figures.load, "ms"},
        {"floor_raw", &figures.floorRaw, "ms"},
        {"floor_split", &figures.floorSplit, "ms"},
        {"key", &figures.key, "ms"},
        {"suggest", &figures.suggest, "ms"},
        {"change_insert", &figures.insert, "ms"},
        {"change_remove", &figures.remove, "ms"},
        {"change_replace", &figures.replace, "ms"},
        {"floor_write", &figures.floorWrite, "ms"},
        {"find_open", &figures.find.open, "ms"},
        {"find_few", &figures.find.fewKeys, "ms"},
        {"find_many", &figures.find.manyKeys, "ms"},
    };
}

std::vector<Row> rowsOf(const ImportFigures &figures)
{
    return {
        {"import", &figures.import, "ms"},
        {"floor_split", &figures.floorSplit, "ms"},
        {"floor_write", &figures.floorWrite, "ms"},
    };
}

std::vector<Row> rowsOf(const DictdImportFigures &figures)
{
    return {
        {"import_dictd", &figures.import, "ms"},
        {"floor_gunzip", &figures.floorGunzip, "ms"},
        {"floor_write", &figures.floorWrite, "ms"},
    };
}

std::vector<Row> rowsOf(const ExportFigures &figures)
{
    return {
        {"export_stardict", &figures.exportStarDict, "ms"},
        {"floor_deflate", &figures.floorDeflate, "ms"},
        {"floor_write", &figures.floorWrite, "ms"},
    };
}

double fileMB(const SizeFigures &figures)
{
    return double(figures.fileBytes) / 1e6;
}

void printRow(const char *name, const Samples &samples, const char *unit)
{
    std::printf("  %-15s %10.3f %10.3f %10.3f  %-4s %6zu\n", name, samples.median(), samples.p99(), samples.max(), unit,
                samples.values.size());
}

void printLines(const QString &name, const Samples &samples, const char *unit)
{
    std::printf("%s_median %.3f %s\n", qPrintable(name), samples.median(), unit);
    std::printf("%s_p99 %.3f %s\n", qPrintable(name), samples.p99(), unit);
}

// One target: PASS or MISS, what it says, and the figure against its limit.
class Targets
{
public:
    void check(const QString &what, double figure, double limit, const char *unit)
    {
        const bool met = figure <= limit;
        allMet = allMet && met;
        std::printf("%-4s  %-62s %10.3f %s <= %.3f %s\n", met ? "PASS" : "MISS", qPrintable(what), figure, unit, limit,
                    unit);
    }
    bool allMet = true;
};

} // namespace

void PrintFigures(const BenchFigures &all)
{
    for (const SizeFigures &figures : all.sizes) {
        std::printf("\n%lld entries, file %.1f MB, %lld of the keys are misses\n",
                    static_cast<long long>(figures.entries), fileMB(figures),
                    static_cast<long long>(figures.keyMisses));
        std::printf("  %-15s %10s %10s %10s  %-4s %6s\n", "figure", "median", "p99", "max", "unit", "runs");
        for (const Row &row : rowsOf(figures))
            printRow(row.name, *row.samples, row.unit);
        printRow("rss", figures.peakMemory, "MB");
        printRow("rss_change", figures.peakMemoryChange, "MB");
        printRow("rss_imports", figures.memoryImports, "MB");
    }
    std::printf("\nstart-up, an empty dictionary and the toolkit's floor\n");
    printRow("startup", all.startup.full, "ms");
    printRow("startup_empty", all.startup.empty, "ms");
    printRow("startup_qt_floor", all.startup.qtFloor, "ms");
    printRow("rss_empty", all.peakMemoryEmpty, "MB");

    const ImportFigures &imported = all.import;
    std::printf("\nimport of a StarDict source of %lld entries, its file %.1f MB\n",
                static_cast<long long>(imported.entries), double(imported.resultBytes) / 1e6);
    for (const Row &row : rowsOf(imported))
        printRow(row.name, *row.samples, row.unit);

    const DictdImportFigures &dictd = all.dictdImport;
    std::printf("\nimport of a dictd source of %lld entries, its file %.1f MB\n", static_cast<long long>(dictd.entries),
                double(dictd.resultBytes) / 1e6);
    for (const Row &row : rowsOf(dictd))
        printRow(row.name, *row.samples, row.unit);

    const ExportFigures &exported = all.exported;
    std::printf("\nexport to StarDict of %lld entries, its files %.1f MB\n", static_cast<long long>(exported.entries),
                double(exported.outputBytes) / 1e6);
    for (const Row &row : rowsOf(exported))
        printRow(row.name, *row.samples, row.unit);

    const LookupFigures &lookup = all.lookup;
    std::printf("\n--lookup of a word, a process each time, in %lld entries\n", static_cast<long long>(lookup.entries));
    printRow("lookup_cli", lookup.lookup, "ms");
    printRow("floor_look", lookup.floorLook, "ms");
    printRow("start_cli", lookup.floorStart, "ms");

    std::printf("\nhand-over of a word to the running window\n");
    printRow("handoff", all.handoff, "ms");

    std::printf("\n");
    for (const SizeFigures &figures : all.sizes) {
        const long long entries = figures.entries;
        std::printf("file_%lld %.3f MB\n", entries, fileMB(figures));
        for (const Row &row : rowsOf(figures))
            printLines(QStringLiteral("%1_%2").arg(QLatin1String(row.name)).arg(entries), *row.samples, row.unit);
        std::printf("rss_%lld %.1f MB\n", entries, figures.peakMemory.median());
        std::printf("rss_change_%lld %.1f MB\n", entries, figures.peakMemoryChange.median());
        std::printf("rss_imports_%lld %.1f MB\n", entries, figures.memoryImports.median());
    }
    printLines(QStringLiteral("startup_%1").arg(all.sizes.back().entries), all.startup.full, "ms");
    printLines(QStringLiteral("startup_empty"), all.startup.empty, "ms");
    printLines(QStringLiteral("startup_qt_floor"), all.startup.qtFloor, "ms");
    std::printf("rss_empty %.1f MB\n", all.peakMemoryEmpty.median());
    std::printf("import_file_%lld %.3f MB\n", static_cast<long long>(imported.entries),
                double(imported.resultBytes) / 1e6);
    // The floors of the imported file, named apart from those of the window's.
    const QString entries = QString::number(imported.entries);
    printLines(QStringLiteral("import_%1").arg(entries), imported.import, "ms");
    printLines(QStringLiteral("import_floor_split_%1").arg(entries), imported.floorSplit, "ms");
    printLines(QStringLiteral("import_floor_write_%1").arg(entries), imported.floorWrite, "ms");
    const QString dictdEntries = QString::number(dictd.entries);
    std::printf("import_dictd_file_%lld %.3f MB\n", static_cast<long long>(dictd.entries),
                double(dictd.resultBytes) / 1e6);
    printLines(QStringLiteral("import_dictd_%1").arg(dictdEntries), dictd.import, "ms");
    printLines(QStringLiteral("import_dictd_floor_gunzip_%1").arg(dictdEntries), dictd.floorGunzip, "ms");
    printLines(QStringLiteral("import_dictd_floor_write_%1").arg(dictdEntries), dictd.floorWrite, "ms");
    const QString exportedEntries = QString::number(exported.entries);
    std::printf("export_files_%lld %.3f MB\n", static_cast<long long>(exported.entries),
                double(exported.outputBytes) / 1e6);
    printLines(QStringLiteral("export_stardict_%1").arg(exportedEntries), exported.exportStarDict, "ms");
    printLines(QStringLiteral("export_floor_deflate_%1").arg(exportedEntries), exported.floorDeflate, "ms");
    printLines(QStringLiteral("export_floor_write_%1").arg(exportedEntries), exported.floorWrite, "ms");
    const QString lookedUpIn = QString::number(lookup.entries);
    printLines(QStringLiteral("lookup_cli_%1").arg(lookedUpIn), lookup.lookup, "ms");
    printLines(QStringLiteral("lookup_floor_look_%1").arg(lookedUpIn), lookup.floorLook, "ms");
    printLines(QStringLiteral("start_cli"), lookup.floorStart, "ms");
    printLines(QStringLiteral("handoff"), all.handoff, "ms");
}

bool PrintTargets(const BenchFigures &all)
{
    std::printf("\nTargets (medians unless p99 is named):\n");
    Targets targets;
    for (const SizeFigures &figures : all.sizes) {
        const QString at = QString::number(figures.entries);
        const double split = figures.floorSplit.median();
        const double write = figures.floorWrite.median();
        // The small dictionary's write is short enough for its fixed costs to count.
        const double changeFactor = figures.entries < 1000000 ? 3 : 2;

        targets.check(QStringLiteral("load at %1 <= 3 x floor_split").arg(at), figures.load.median(), 3 * split, "ms");
        for (const auto &[name, samples] :
             {std::pair {"insert", &figures.insert}, std::pair {"remove", &figures.remove},
              std::pair {"replace", &figures.replace}}) {
            targets.check(
                QStringLiteral("change_%1 at %2 <= %3 x floor_write").arg(QLatin1String(name), at).arg(changeFactor),
                samples->median(), changeFactor * write, "ms");
        }
        targets.check(QStringLiteral("key p99 at %1, with its paint, <= 4 ms").arg(at), figures.key.p99(), 4, "ms");
        targets.check(QStringLiteral("suggest p99 at %1, keystroke to suggestions shown, <= 50 ms").arg(at),
                      figures.suggest.p99(), 50, "ms");
        const double findLimit = figures.entries < 1000000 ? 4 : 50;
        for (const auto &[name, samples] :
             {std::pair {"find_few", &figures.find.fewKeys}, std::pair {"find_many", &figures.find.manyKeys}}) {
            targets.check(QStringLiteral("%1 p99 at %2, keystroke to first results, <= %3 ms")
                              .arg(QLatin1String(name), at)
                              .arg(findLimit),
                          samples->p99(), findLimit, "ms");
        }
    }

    const SizeFigures &largest = all.sizes.back();
    const QString at = QString::number(largest.entries);
    const double file = fileMB(largest);
    const double empty = all.peakMemoryEmpty.median();
    targets.check(QStringLiteral("startup at %1 - startup_empty <= 3 x floor_split").arg(at),
                  all.startup.full.median() - all.startup.empty.median(), 3 * largest.floorSplit.median(), "ms");
    targets.check(QStringLiteral("startup_empty <= 1.15 x startup_qt_floor"), all.startup.empty.median(),
                  1.15 * all.startup.qtFloor.median(), "ms");
    targets.check(QStringLiteral("rss at %1 - rss_empty <= 1.3 x file").arg(at), largest.peakMemory.median() - empty,
                  1.3 * file, "MB");
    targets.check(QStringLiteral("rss_change at %1 - rss_empty <= 1.5 x file").arg(at),
                  largest.peakMemoryChange.median() - empty, 1.5 * file, "MB");
    targets.check(QStringLiteral("rss_imports at %1 - rss_empty <= 1.5 x file").arg(at),
                  largest.memoryImports.median() - empty, 1.5 * file, "MB");
    const ImportFigures &imported = all.import;
    targets.check(QStringLiteral("import at %1 <= 8 x floor_split + floor_write of its file").arg(imported.entries),
                  imported.import.median(), 8 * imported.floorSplit.median() + imported.floorWrite.median(), "ms");
    const DictdImportFigures &dictd = all.dictdImport;
    targets.check(QStringLiteral("import_dictd at %1 <= 4 x (floor_gunzip + floor_write)").arg(dictd.entries),
                  dictd.import.median(), 4 * (dictd.floorGunzip.median() + dictd.floorWrite.median()), "ms");
    const ExportFigures &exported = all.exported;
    targets.check(QStringLiteral("export_stardict at %1 <= 1.5 x (floor_deflate + floor_write)").arg(exported.entries),
                  exported.exportStarDict.median(),
                  1.5 * (exported.floorDeflate.median() + exported.floorWrite.median()), "ms");
    const LookupFigures &lookup = all.lookup;
    targets.check(QStringLiteral("lookup_cli at %1 <= 3 x floor_look").arg(lookup.entries), lookup.lookup.median(),
                  3 * lookup.floorLook.median(), "ms");
    targets.check(QStringLiteral("lookup_cli at %1 <= 3 x start_cli (--help)").arg(lookup.entries),
                  lookup.lookup.median(), 3 * lookup.floorStart.median(), "ms");
    targets.check(QStringLiteral("handoff, start to entry selected, <= 150 ms"), all.handoff.median(), 150, "ms");
    targets.check(QStringLiteral("handoff p99 <= 300 ms"), all.handoff.p99(), 300, "ms");
    std::printf(targets.allMet ? "\nEvery target passed.\n" : "\nSome targets were missed.\n");
    return targets.allMet;
}
