#pragma once

#include "samples.h"
#include "synthetic.h"

#include <QByteArrayView>
#include <QStringList>

#include <span>
#include <vector>

// The figures of the find in meanings dialog at one dictionary size.
struct FindFigures
{
    qsizetype entries = 0;
    // Making the dialog: the table's text folded once.
    Samples open;
    // One keystroke until its first results are shown, for queries that
    // match few entries (most keystrokes search the whole table) and many.
    Samples fewKeys;
    Samples manyKeys;
};

/// The offset of each line of bytes, every line ending in CR LF.
std::vector<quint32> LineStarts(const QByteArray &bytes);

/// count queries that match few entries of dictionary: half of them a long
/// word from one meaning, half a word in no meaning at all.
QStringList FewMatchQueries(const SyntheticDictionary &dictionary, int count);

/// count queries of one or two short words, that match many entries.
QStringList ManyMatchQueries(int count);

/// Makes a find dialog over the table of text and lineStarts, runs times.
/// Throws BenchFailure.
Samples MeasureFindOpen(QByteArrayView text, std::span<const quint32> lineStarts, int runs);

/// Types each of queries, a character at a time, into a find dialog over the
/// table of text and lineStarts, offscreen, and times each keystroke until
/// its first results are painted; between keystrokes the search runs to its
/// end untimed. Throws BenchFailure when a query finds fewer than atLeast or
/// more than atMost entries, or the search never ends.
Samples MeasureFindKeys(QByteArrayView text, std::span<const quint32> lineStarts, const QStringList &queries,
                        int atLeast, int atMost);

/// `brenvik-bench --find`: the find figures alone, at both sizes, printed
/// with their targets. Throws BenchFailure.
int RunFindFigures();
