#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The word list's items, kept in one buffer so a million of them cost little,
// with an index by their first two case-folded characters so a find looks at
// a few candidates instead of every item.
class WordItems
{
public:
    void clear();
    void append(QStringView text);

    qsizetype count() const { return qsizetype(starts.size()); }
    QStringView at(qsizetype position) const;

    /// First position whose text begins with prefix, ignoring case; -1 when
    /// none, and always -1 for an empty prefix.
    qsizetype findPrefix(QStringView prefix) const;

    /// First position whose text equals text, ignoring case; -1 when none.
    qsizetype findExact(QStringView text) const;

private:
    template<typename Matches>
    qsizetype findFirst(QStringView text, Matches matches) const;
    void buildIndex() const;

    QString buffer;
    std::vector<qsizetype> starts;

    // Positions grouped by key, ascending within a key; built on the first
    // find after a change.
    mutable std::vector<quint32> bucketStart;
    mutable std::vector<qsizetype> bucketPositions;
    mutable bool indexed = false;
};
