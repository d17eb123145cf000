#include "findfigures.h"

#include "figures.h"
#include "frmcariarti.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure{why};
}

// Counts the paints of the widget it watches.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// splitmix64, as in synthetic.cpp: the same queries on every run.
class Random
{
public:
    explicit Random(quint64 seed) : state(seed) {}

    quint64 next()
    {
        quint64 z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    quint64 state;
};

// The keystroke, then the paints it queued, as the event loop would run them
// next; the pieces of the search that follow are not waited for.
double timedKey(frmCariArti &dialog, QChar character)
{
    PaintCounter counter(dialog.lstHasil->viewport());
    // A Latin-1 letter's key code is its upper-case character code.
    const auto key = Qt::Key(character.toUpper().unicode());
    QElapsedTimer timer;
    timer.start();
    QTest::sendKeyEvent(QTest::Click, dialog.txtCariArti, key, QString(character), Qt::NoModifier);
    QCoreApplication::sendPostedEvents();
    if (counter.paints == 0)
        dialog.lstHasil->viewport()->repaint();
    const double ms = elapsedMs(timer);
    if (counter.paints == 0)
        giveUp(QStringLiteral("the results were never painted"));
    return ms;
}

// Lets the search run to its end, as it does while the user reads.
void finishSearch(frmCariArti &dialog)
{
    QDeadlineTimer deadline(60'000);
    while (dialog.isSearching() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    if (dialog.isSearching())
        giveUp(QStringLiteral("the search for \"%1\" never ended").arg(dialog.txtCariArti->text()));
}

QString longestWordOfMeaning(QByteArrayView line)
{
    QByteArray longest;
    for (const QByteArray &word : line.sliced(line.indexOf('\t') + 1).toByteArray().replace(',', ' ').split(' ')) {
        if (word.size() > longest.size())
            longest = word;
    }
    return QString::fromLatin1(longest);
}

void printRow(const char *name, const Samples &samples)
{
    std::printf("  %-15s %10.3f %10.3f %10.3f  ms   %6zu\n", name, samples.median(), samples.p99(), samples.max(),
                samples.values.size());
}

} // namespace

std::vector<quint32> LineStarts(const QByteArray &bytes)
{
    std::vector<quint32> starts;
    for (qsizetype at = 0; at < bytes.size(); at = bytes.indexOf("\r\n", at) + 2)
        starts.push_back(quint32(at));
    return starts;
}

QStringList FewMatchQueries(const SyntheticDictionary &dictionary, int count)
{
    const std::vector<quint32> starts = LineStarts(dictionary.bytes);
    Random random(0xF1DF1D);
    QStringList queries;
    while (queries.size() < count / 2) {
        const std::size_t line = random.next() % starts.size();
        const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 2 : dictionary.bytes.size() - 2;
        const QString word = longestWordOfMeaning(QByteArrayView(dictionary.bytes).sliced(starts[line], end - starts[line]));
        if (word.size() >= 7)
            queries.append(word);
    }
    queries += AbsentWords(dictionary, count - int(queries.size()));
    return queries;
}

QStringList ManyMatchQueries(int count)
{
    Random random(0x3A4F);
    const auto letter = [&random] { return QString(QLatin1Char(char('a' + random.next() % 26))); };
    // In the synthetic meanings a letter pair is in one meaning of twelve or
    // so, and a letter in nearly all.
    QStringList queries;
    for (int i = 0; i < count; ++i)
        queries.append(i % 2 == 0 ? letter() + letter() : letter() + QLatin1Char(' ') + letter() + letter());
    return queries;
}

Samples MeasureFindOpen(QByteArrayView text, std::span<const quint32> lineStarts, int runs)
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmCariArti dialog(text, lineStarts);
        samples.add(elapsedMs(timer));
    }
    return samples;
}

Samples MeasureFindKeys(QByteArrayView text, std::span<const quint32> lineStarts, const QStringList &queries,
                        int atLeast, int atMost)
{
    frmCariArti dialog(text, lineStarts);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        giveUp(QStringLiteral("the find dialog was never shown"));
    Samples samples;
    for (const QString &query : queries) {
        dialog.txtCariArti->clear();
        QCoreApplication::processEvents();
        for (const QChar character : query) {
            samples.add(timedKey(dialog, character));
            finishSearch(dialog);
        }
        const int found = dialog.lstHasil->model()->rowCount();
        if (dialog.txtCariArti->text() != query || found < atLeast || found > atMost)
            giveUp(QStringLiteral("\"%1\" found %2 entries, not %3 to %4").arg(query).arg(found).arg(atLeast).arg(atMost));
        if (dialog.lblJumlah->text() != QStringLiteral("%1 hasil").arg(found))
            giveUp(QStringLiteral("\"%1\" showed the count \"%2\"").arg(query, dialog.lblJumlah->text()));
    }
    return samples;
}

int RunFindFigures()
{
    std::vector<FindFigures> sizes;
    for (const qsizetype entries : {qsizetype(32767), qsizetype(1000000)}) {
        std::fprintf(stderr, "brenvik-bench: find at %lld entries...\n", static_cast<long long>(entries));
        const SyntheticDictionary dictionary = GenerateDictionary(entries);
        const std::vector<quint32> starts = LineStarts(dictionary.bytes);
        FindFigures figures;
        figures.entries = entries;
        figures.open = MeasureFindOpen(dictionary.bytes, starts, 5);
        figures.fewKeys = MeasureFindKeys(dictionary.bytes, starts, FewMatchQueries(dictionary, 30), 0, 10);
        figures.manyKeys = MeasureFindKeys(dictionary.bytes, starts, ManyMatchQueries(60), 100, int(entries));
        sizes.push_back(figures);
    }

    for (const FindFigures &figures : sizes) {
        std::printf("\nfind at %lld entries\n", static_cast<long long>(figures.entries));
        std::printf("  %-15s %10s %10s %10s  %-4s %6s\n", "figure", "median", "p99", "max", "unit", "runs");
        printRow("find_open", figures.open);
        printRow("find_few", figures.fewKeys);
        printRow("find_many", figures.manyKeys);
    }
    std::printf("\n");
    for (const FindFigures &figures : sizes) {
        const long long entries = figures.entries;
        for (const auto &[name, samples] : {std::pair{"find_open", &figures.open}, std::pair{"find_few", &figures.fewKeys},
                                            std::pair{"find_many", &figures.manyKeys}}) {
            std::printf("%s_%lld_median %.3f ms\n", name, entries, samples->median());
            std::printf("%s_%lld_p99 %.3f ms\n", name, entries, samples->p99());
        }
    }
    std::printf("\nTargets:\n");
    for (const FindFigures &figures : sizes) {
        const double limit = figures.entries <= 32767 ? 4 : 50;
        for (const auto &[name, samples] : {std::pair{"find_few", &figures.fewKeys}, std::pair{"find_many", &figures.manyKeys}}) {
            const bool met = samples->p99() <= limit;
            std::printf("%-4s  %-52s %.3f ms\n", met ? "PASS" : "MISS",
                        qPrintable(QStringLiteral("%1 p99 at %2 <= %3 ms").arg(name).arg(figures.entries).arg(limit)),
                        samples->p99());
        }
    }
    return EXIT_SUCCESS;
}
