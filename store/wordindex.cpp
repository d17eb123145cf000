#include "store/wordindex.h"

#include "store/windows1252.h"

#include <algorithm>

namespace {

quint8 keyByte(char16_t folded)
{
    return quint8(folded);
}

} // namespace

quint16 WordIndex::keyOfLine(QByteArrayView line)
{
    quint8 first = 0;
    quint8 second = 0;
    if (line.size() > 0 && line[0] != '\t') {
        first = keyByte(FoldedWindows1252Char(line[0]));
        if (line.size() > 1 && line[1] != '\t')
            second = keyByte(FoldedWindows1252Char(line[1]));
    }
    return quint16(first << 8 | second);
}

quint16 WordIndex::keyOf(QStringView text)
{
    const quint8 first = text.size() > 0 ? keyByte(text[0].toCaseFolded().unicode()) : 0;
    const quint8 second = text.size() > 1 ? keyByte(text[1].toCaseFolded().unicode()) : 0;
    return quint16(first << 8 | second);
}

std::span<const quint32> WordIndex::positionsOf(int key) const
{
    if (groupStart.isEmpty())
        return {};
    return std::span<const quint32>(positions.constData() + groupStart[key],
                                    positions.constData() + groupStart[key + 1]);
}

void WordIndex::inserted(qsizetype position, quint16 key)
{
    if (groupStart.isEmpty())
        groupStart = QList<quint32>(KeyCount + 1, 0);
    // Over raw memory and without branches, so that the loops are vectorised.
    const quint32 inserted = quint32(position);
    for (quint32 *at = positions.data(), *end = at + positions.size(); at != end; ++at)
        *at += *at >= inserted;
    const auto groupBegin = positions.begin() + groupStart[key];
    const auto groupEnd = positions.begin() + groupStart[key + 1];
    positions.insert(std::lower_bound(groupBegin, groupEnd, inserted), inserted);
    for (quint32 *later = groupStart.data() + key + 1, *end = groupStart.data() + KeyCount + 1; later != end; ++later)
        ++*later;
}

void WordIndex::removed(qsizetype position, quint16 key)
{
    const quint32 removed = quint32(position);
    const auto groupBegin = positions.begin() + groupStart[key];
    const auto groupEnd = positions.begin() + groupStart[key + 1];
    positions.erase(std::lower_bound(groupBegin, groupEnd, removed));
    for (quint32 *later = groupStart.data() + key + 1, *end = groupStart.data() + KeyCount + 1; later != end; ++later)
        --*later;
    for (quint32 *at = positions.data(), *end = at + positions.size(); at != end; ++at)
        *at -= *at > removed;
}
