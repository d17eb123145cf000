#include "entrylines.h"

void EntryLines::reserve(qsizetype lines, qsizetype bytes)
{
    ends.reserve(lines);
    wordEnds.reserve(lines);
    text.reserve(bytes);
}

void EntryLines::append(QByteArrayView word, QByteArrayView meaning)
{
    text.append(word);
    wordEnds.append(text.size());
    text.append('\t');
    text.append(meaning);
    ends.append(text.size());
}

void EntryLines::appendLine(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    wordEnds.append(text.size() + (tab < 0 ? line.size() : tab));
    text.append(line);
    ends.append(text.size());
}

QByteArrayView EntryLines::line(qsizetype position) const
{
    const qsizetype start = position == 0 ? 0 : ends[position - 1];
    return QByteArrayView(text).sliced(start, ends[position] - start);
}

QByteArrayView EntryLines::word(qsizetype position) const
{
    const qsizetype start = position == 0 ? 0 : ends[position - 1];
    return QByteArrayView(text).sliced(start, wordEnds[position] - start);
}

QByteArrayView EntryLines::meaning(qsizetype position) const
{
    const qsizetype start = qMin(wordEnds[position] + 1, ends[position]);
    return QByteArrayView(text).sliced(start, ends[position] - start);
}
