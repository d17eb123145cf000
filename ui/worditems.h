#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The word list's items: each is the text of a line before its first TAB, cut
// when asked for, so the dictionary's lines can be the items without a copy of
// their head words. An index by the items' first two case-folded characters
// lets a find look at a few candidates instead of every item.
class WordItems
{
public:
    void clear();
    /// Adds text as a line; the item ends at its first TAB.
    void append(QStringView text);
    /// Makes lines the items' lines, sharing them: a million cost no copy.
    void assign(const QStringList &lines);

    qsizetype count() const { return lines.size(); }
    QStringView at(qsizetype position) const;

    /// First position whose text begins with prefix, ignoring case; -1 when
    /// none, and always -1 for an empty prefix.
    qsizetype findPrefix(QStringView prefix) const;

    /// First position whose text equals text, ignoring case; -1 when none.
    qsizetype findExact(QStringView text) const;

    /// Builds the index now rather than on the next find; nothing when it is
    /// up to date.
    void index() const;

private:
    template<typename Matches>
    qsizetype findFirst(QStringView text, Matches matches) const;

    QStringList lines;

    // Positions grouped by key, ascending within a key; built on the first
    // find after a change unless index() came first.
    mutable std::vector<quint32> bucketStart;
    mutable std::vector<quint32> bucketPositions;
    mutable bool indexed = false;
};
