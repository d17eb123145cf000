#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <span>

// Table positions grouped by the first two case-folded characters of their
// head words, ascending within a group, so a find looks at a few candidates
// instead of every line. Only the low byte of each folded character goes into
// the key; a shared key is told apart by the full comparison that follows.
class WordIndex
{
public:
    static constexpr int KeyCount = 1 << 16;

    /// The key of a head word given as a line's bytes; only the bytes before
    /// the first TAB, and only the first two of them, count.
    static quint16 keyOfLine(QByteArrayView line);
    /// The key of a text typed by the user.
    static quint16 keyOf(QStringView text);

    // Building takes two passes over the lines in position order: count()
    // each line's key, then place() them, asking keyOf(position) for each key
    // again, so that no list of keys is held.
    void count(quint16 key);
    template<typename KeyOf>
    void place(qsizetype lineCount, KeyOf keyOf);

    /// The positions with this key, ascending.
    std::span<const quint32> positionsOf(int key) const;

    /// A line with key was put at position; the lines from there on moved down.
    void inserted(qsizetype position, quint16 key);
    /// The line with key at position was taken out; the lines after it moved up.
    void removed(qsizetype position, quint16 key);

private:
    QList<quint32> groupStart;
    QList<quint32> positions;
};

inline void WordIndex::count(quint16 key)
{
    if (groupStart.isEmpty())
        groupStart = QList<quint32>(KeyCount + 1, 0);
    ++groupStart[key + 1];
}

template<typename KeyOf>
void WordIndex::place(qsizetype lineCount, KeyOf keyOf)
{
    // A counting sort of positions by key. Each group fills from its end,
    // last position first, so it ends ascending and groupStart[key + 1]
    // ends at the group's start; one shift puts every start at its key.
    if (groupStart.isEmpty())
        groupStart = QList<quint32>(KeyCount + 1, 0);
    quint32 *const start = groupStart.data();
    for (int key = 0; key < KeyCount; ++key)
        start[key + 1] += start[key];
    positions = QList<quint32>(lineCount, 0);
    quint32 *const placed = positions.data();
    for (qsizetype position = lineCount - 1; position >= 0; --position)
        placed[--start[keyOf(position) + 1]] = quint32(position);
    std::copy(start + 1, start + KeyCount + 1, start);
    start[KeyCount] = quint32(lineCount);
}
