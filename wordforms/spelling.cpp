#include "wordforms/spelling.h"

#include "store/linetable.h"
#include "store/windows1252.h"
#include "wordforms/editdistance.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

constexpr int MostEdits = 2;
// A fraction of a millisecond's work between looks at stop.
constexpr qsizetype LinesBetweenStopChecks = 4096;

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Where the first TAB is among the eight bytes from at; 8 when none is. A
// byte at a time, the end of the head word is a guess the processor loses
// at nearly every line.
int firstTabAmongEight(const char *at)
{
    const quint64 bytes = qFromLittleEndian<quint64>(at) ^ 0x0909090909090909ull;
    // The lowest byte that became zero is found exactly; bytes above it may
    // be taken for zero by the borrow, which does not matter here.
    const quint64 zero = (bytes - 0x0101010101010101ull) & ~bytes & 0x8080808080808080ull;
    return std::countr_zero(zero) / 8;
}

// The length of the head word of a line of lineLength bytes, or most + 1 when
// it is longer than most. Bytes past the line are read, but not past end.
qsizetype headWordLength(const char *line, qsizetype lineLength, qsizetype most, const char *end)
{
    const qsizetype looked = std::min(lineLength, most + 1);
    qsizetype at = 0;
    for (; at < looked && end - line - at >= 8; at += 8) {
        if (const int tab = firstTabAmongEight(line + at); tab < 8)
            return std::min(at + tab, looked);
    }
    while (at < looked && line[at] != '\t')
        ++at;
    return std::min(at, looked);
}

// Without a processor's own bit count, which the build does not assume.
bool moreBitsThan(quint64 bits, int count)
{
    for (int i = 0; i < count; ++i)
        bits &= bits - 1;
    return bits != 0;
}

// The lines whose head words are one or two edits from word, as editsTo
// counts them, in table order. Only head words whose length and letters are
// in reach are measured.
template<typename EditsTo>
QList<qsizetype> headWordsInReach(const LineTable &table, QByteArrayView word, const EditsTo &editsTo,
                                  const std::atomic<bool> *stop)
{
    const char *text = table.bytes().data();
    const char *textEnd = text + table.bytes().size();
    const std::span<const quint32> starts = table.lineStarts();
    const qsizetype lines = qsizetype(starts.size());
    const qsizetype shortest = std::max<qsizetype>(1, word.size() - MostEdits);
    const qsizetype longest = word.size() + MostEdits;
    const quint64 wordLetters = LettersOf(word);
    QList<qsizetype> found;
    for (qsizetype block = 0; block < lines && !stopped(stop); block += LinesBetweenStopChecks) {
        const qsizetype blockEnd = std::min(lines, block + LinesBetweenStopChecks);
        for (qsizetype position = block; position < blockEnd; ++position) {
            const char *line = text + starts[position];
            const char *next = position + 1 < lines ? text + starts[position + 1] : textEnd;
            const qsizetype length = headWordLength(line, next - 2 - line, longest, textEnd);
            if (length < shortest || length > longest)
                continue;
            const QByteArrayView head(line, length);
            if (moreBitsThan(LettersOf(head) ^ wordLetters, 2 * MostEdits))
                continue;
            const int edits = editsTo(head);
            if (edits > 0 && edits <= MostEdits)
                found.append(position);
        }
    }
    return found;
}

std::u16string folded(QByteArrayView bytes)
{
    std::u16string text;
    text.reserve(size_t(bytes.size()));
    for (const char byte : bytes)
        text += FoldedWindows1252Char(byte);
    return text;
}

// The cheapest slips first, then head words that begin as the word does, then
// those nearest its length, then table order; the first of head words that
// differ only in case, as they rank alike.
QList<qsizetype> bestFirst(const LineTable &table, QByteArrayView typed, const QList<qsizetype> &positions,
                           qsizetype limit)
{
    struct Ranked
    {
        int cost;
        bool otherFirstLetter;
        qsizetype lengthDifference;
        qsizetype position;
        auto key() const { return std::tie(cost, otherFirstLetter, lengthDifference, position); }
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(positions.size()));
    for (const qsizetype position : positions) {
        const QByteArrayView head = table.headWordBytes(position);
        ranked.push_back({TypingCost(typed, head), FoldedWindows1252Char(head[0]) != FoldedWindows1252Char(typed[0]),
                          std::abs(head.size() - typed.size()), position});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) { return a.key() < b.key(); });

    QList<qsizetype> best;
    std::unordered_set<std::u16string> taken;
    for (const Ranked &candidate : ranked) {
        if (best.size() == limit)
            break;
        if (taken.insert(folded(table.headWordBytes(candidate.position))).second)
            best.append(candidate.position);
    }
    return best;
}

} // namespace

QList<qsizetype> SpellingSuggestions(const LineTable &table, QStringView word, qsizetype limit,
                                     const std::atomic<bool> *stop)
{
    QByteArray typed;
    if (word.isEmpty() || limit <= 0 || !AppendWindows1252(word, typed))
        return {};
    QList<qsizetype> inReach;
    if (typed.size() <= BytePatternCapacity) {
        const BytePattern pattern = MakeBytePattern(typed);
        inReach = headWordsInReach(
            table, typed, [&](QByteArrayView head) { return EditDistance(pattern, head); }, stop);
    } else {
        inReach = headWordsInReach(
            table, typed, [&](QByteArrayView head) { return EditDistance(typed, head, MostEdits); }, stop);
    }
    return bestFirst(table, typed, inReach, limit);
}

int SpellingCost(const LineTable &table, QStringView word, qsizetype position)
{
    QByteArray typed;
    if (!AppendWindows1252(word, typed))
        return std::numeric_limits<int>::max();
    return TypingCost(typed, table.headWordBytes(position));
}
