#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>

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

    /// Indexes the lines whose keys are keys, position by position.
    void build(std::span<const quint16> keys);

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
