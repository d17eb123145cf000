#include "store/linebatch.h"

#include "store/linetable.h"

#include <algorithm>

void LineBatch::reserve(qsizetype lines, qsizetype bytes)
{
    ends.reserve(lines);
    wordEnds.reserve(lines);
    text.reserve(bytes);
}

void LineBatch::append(QByteArrayView word, QByteArrayView meaning)
{
    text.append(word);
    const qsizetype wordEnd = text.size();
    text.append('\t');
    text.append(meaning);
    endLine(wordEnd);
}

void LineBatch::appendLine(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    const qsizetype lineStart = text.size();
    text.append(line);
    endLine(lineStart + (tab < 0 ? line.size() : tab));
}

void LineBatch::appendLines(const LineBatch &other, qsizetype first, qsizetype last)
{
    if (first >= last)
        return;
    const qsizetype from = other.start(first);
    const qsizetype shift = text.size() - from;
    text.append(QByteArrayView(other.text).sliced(from, other.ends[last - 1] + 2 - from));
    const auto shifted = [shift](qsizetype at) { return at + shift; };
    const qsizetype kept = size();
    // Lines taken from the middle of others that do not ascend are not
    // looked at one by one.
    ascending = ascending && other.ascending && (kept == 0 || CompareOrdinal(word(kept - 1), other.word(first)) < 0);
    ends.resize(kept + last - first);
    wordEnds.resize(kept + last - first);
    std::transform(other.ends.cbegin() + first, other.ends.cbegin() + last, ends.begin() + kept, shifted);
    std::transform(other.wordEnds.cbegin() + first, other.wordEnds.cbegin() + last, wordEnds.begin() + kept, shifted);
}

void LineBatch::endLine(qsizetype wordEnd)
{
    // While the lines ascend, the new one is looked at while its bytes are at hand.
    if (ascending && !isEmpty())
        ascending =
            CompareOrdinal(word(size() - 1), QByteArrayView(text).sliced(start(size()), wordEnd - start(size()))) < 0;
    wordEnds.append(wordEnd);
    ends.append(text.size());
    text.append("\r\n");
}

void LineBatch::dropLine()
{
    text.truncate(start(size()));
}

QByteArrayView LineBatch::line(qsizetype position) const
{
    const qsizetype from = start(position);
    return QByteArrayView(text).sliced(from, ends[position] - from);
}

QByteArrayView LineBatch::word(qsizetype position) const
{
    const qsizetype from = start(position);
    return QByteArrayView(text).sliced(from, wordEnds[position] - from);
}

QByteArrayView LineBatch::meaning(qsizetype position) const
{
    const qsizetype from = qMin(wordEnds[position] + 1, ends[position]);
    return QByteArrayView(text).sliced(from, ends[position] - from);
}
