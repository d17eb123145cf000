#pragma once

#include "store/linetable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <span>
#include <vector>

// A table's text made ready for finding words in its meanings: letter case and
// accents folded away, and each head word blanked, so that whatever a search
// finds in it lies inside a meaning. Built once, then searched at every
// keystroke.
class FoldedMeanings
{
public:
    /// table must outlive this and stay unchanged.
    explicit FoldedMeanings(const LineTable &table);

private:
    friend class MeaningSearch;

    QByteArray folded;
    const LineTable *table;
};

// The entries a search found, each group in file order.
struct MeaningMatches
{
    // Every query word stands somewhere in the meaning as a word of its own.
    std::vector<quint32> whole;
    // Some query word is there only inside a longer word.
    std::vector<quint32> partial;
};

// One query's search through a FoldedMeanings, a piece at a time, in file
// order. An entry matches when each word of the query (split at white space)
// occurs in its meaning, the text after the line's first TAB; letter case and
// accents are ignored. A match is whole when each query word occurs somewhere
// as a word of its own: no letter or digit of the meaning joins a letter or
// digit at either of its ends.
class MeaningSearch
{
public:
    /// A blank query, or one with a character Windows-1252 has no byte for,
    /// matches nothing. meanings must outlive the search.
    MeaningSearch(const FoldedMeanings &meanings, QStringView query);

    /// Appends the positions of further matching entries to found, going on
    /// from where the last call stopped; stops after maxFound of them, of
    /// either group, after about maxBytes of the text, or at its end.
    void findMore(MeaningMatches &found, qsizetype maxFound, qsizetype maxBytes);

    /// Whether the whole text has been searched.
    bool finished() const { return position >= meanings->folded.size(); }

private:
    const FoldedMeanings *meanings;
    // The folded words, the longest first: it is the one scanned for.
    std::vector<QByteArray> words;
    // Where the next piece starts: always the start of a line.
    qsizetype position = 0;
};
