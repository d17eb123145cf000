#include "findfigures.h"

#include "benchfailure.h"
#include "paintcounter.h"
#include "ui/frmcariarti.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

#include <span>
#include <vector>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure {why};
}

// splitmix64, as in synthetic.cpp: the same queries on every run.
class Random
{
public:
    explicit Random(quint64 seed)
        : state(seed)
    { }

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

// count queries that match few entries of dictionary: half of them a long
// word from one meaning, half a word in no meaning at all.
QStringList fewMatchQueries(const LineTable &table, const SyntheticDictionary &dictionary, int count)
{
    Random random(0xF1DF1D);
    QStringList queries;
    while (queries.size() < count / 2) {
        const qsizetype line = qsizetype(random.next() % std::size_t(table.size()));
        const QString word = longestWordOfMeaning(table.lineBytes(line));
        if (word.size() >= 7)
            queries.append(word);
    }
    queries += AbsentWords(dictionary, count - int(queries.size()));
    return queries;
}

// count queries of one or two short words, that match many entries.
QStringList manyMatchQueries(int count)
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

// Makes a find dialog over table, runs times.
Samples measureOpen(const LineTable &table, int runs)
{
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmCariArti dialog(table);
        samples.add(elapsedMs(timer));
    }
    return samples;
}

// Types each of queries into one find dialog; a query that finds fewer than
// atLeast or more than atMost entries gives up.
Samples measureKeys(const LineTable &table, const QStringList &queries, int atLeast, int atMost)
{
    frmCariArti dialog(table);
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
            giveUp(
                QStringLiteral("\"%1\" found %2 entries, not %3 to %4").arg(query).arg(found).arg(atLeast).arg(atMost));
        // The total, then how many of them hold the query as whole words.
        const QRegularExpression count(
            QRegularExpression::anchoredPattern(QStringLiteral("%1 hasil(, \\d+ kata utuh)?").arg(found)));
        if (!count.match(dialog.lblJumlah->text()).hasMatch())
            giveUp(QStringLiteral("\"%1\" showed the count \"%2\"").arg(query, dialog.lblJumlah->text()));
    }
    return samples;
}

} // namespace

FindFigures MeasureFind(const SyntheticDictionary &dictionary)
{
    const LineTable table = LineTable::fromFileBytes(dictionary.bytes);
    const int entries = int(table.size());
    FindFigures figures;
    figures.open = measureOpen(table, 5);
    figures.fewKeys = measureKeys(table, fewMatchQueries(table, dictionary, 30), 0, 10);
    figures.manyKeys = measureKeys(table, manyMatchQueries(60), 100, entries);
    return figures;
}
