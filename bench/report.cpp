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
        {"floor_read", &figures.floorRead, "ms"},
        {"key", &figures.key, "ms"},
        {"key_paint", &figures.keyPaint, "ms"},
        {"change_insert", &figures.insert, "ms"},
        {"change_remove", &figures.remove, "ms"},
        {"change_replace", &figures.replace, "ms"},
        {"floor_write", &figures.floorWrite, "ms"},
        {"rss", &figures.peakMemory, "MB"},
        {"rss_reload", &figures.peakMemoryReload, "MB"},
    };
}

double fileMB(const SizeFigures &figures)
{
    return double(figures.fileBytes) / 1e6;
}

void printTarget(const QString &what, bool met, const QString &figures)
{
    std::printf("%-4s  %-52s %s\n", met ? "PASS" : "MISS", qPrintable(what), qPrintable(figures));
}

QString ms(double value)
{
    return QString::number(value, 'f', 3) + QStringLiteral(" ms");
}

} // namespace

void PrintFigures(const std::vector<SizeFigures> &sizes)
{
    for (const SizeFigures &figures : sizes) {
        std::printf("\n%lld entries, file %.1f MB, %lld of the keys are misses\n",
                    static_cast<long long>(figures.entries), fileMB(figures),
                    static_cast<long long>(figures.keyMisses));
        std::printf("  %-15s %10s %10s %10s  %-4s %6s\n", "figure", "median", "p99", "max", "unit", "runs");
        for (const Row &row : rowsOf(figures))
            std::printf("  %-15s %10.3f %10.3f %10.3f  %-4s %6zu\n", row.name, row.samples->median(),
                        row.samples->p99(), row.samples->max(), row.unit, row.samples->values.size());
    }
    std::printf("\n");
    for (const SizeFigures &figures : sizes) {
        const long long entries = figures.entries;
        std::printf("file_%lld %.3f MB\n", entries, fileMB(figures));
        for (const Row &row : rowsOf(figures)) {
            std::printf("%s_%lld_median %.3f %s\n", row.name, entries, row.samples->median(), row.unit);
            std::printf("%s_%lld_p99 %.3f %s\n", row.name, entries, row.samples->p99(), row.unit);
        }
    }
}

void PrintTargets(const std::vector<SizeFigures> &sizes)
{
    std::printf("\nTargets (medians unless p99 is named):\n");
    for (const SizeFigures &figures : sizes) {
        const long long entries = figures.entries;
        const double load = figures.load.median();
        const double read = figures.floorRead.median();
        const double write = figures.floorWrite.median();

        const double loadLimit = entries <= 32767 ? 50 : 1000;
        printTarget(QStringLiteral("load at %1 <= 3 x floor_read").arg(entries), load <= 3 * read,
                    ms(load) + QStringLiteral(" vs ") + ms(3 * read));
        printTarget(QStringLiteral("load at %1 under %2 ms").arg(entries).arg(loadLimit), load < loadLimit, ms(load));

        if (entries <= 32767) {
            printTarget(QStringLiteral("key p99 at %1 <= 1 ms").arg(entries), figures.key.p99() <= 1,
                        ms(figures.key.p99()));
            continue;
        }
        printTarget(QStringLiteral("key p99 at %1 <= 16 ms").arg(entries), figures.key.p99() <= 16,
                    ms(figures.key.p99()));
        printTarget(QStringLiteral("key median at %1 <= 1 ms").arg(entries), figures.key.median() <= 1,
                    ms(figures.key.median()));
        const double changeLimit = 3 * (write + read);
        for (const auto &[name, samples] : {std::pair{"insert", &figures.insert},
                                            std::pair{"remove", &figures.remove},
                                            std::pair{"replace", &figures.replace}}) {
            printTarget(QStringLiteral("change_%1 at %2 <= 3 x (floor_write + floor_read)").arg(name).arg(entries),
                        samples->median() <= changeLimit, ms(samples->median()) + QStringLiteral(" vs ") + ms(changeLimit));
        }
        const double memoryLimit = 4 * fileMB(figures) + 40;
        printTarget(QStringLiteral("rss at %1 <= 4 x file + 40 MB").arg(entries),
                    figures.peakMemory.median() <= memoryLimit,
                    QStringLiteral("%1 MB vs %2 MB").arg(figures.peakMemory.median(), 0, 'f', 1).arg(memoryLimit, 0, 'f', 1));
    }
}
