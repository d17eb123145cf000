#include "worditems.h"

#include "dictionary.h"

#include <algorithm>

namespace {

constexpr int KeyCount = 1 << 16;

// Only the low byte of each folded character goes into the key; a shared key
// is told apart by the full comparison that follows.
quint8 keyByte(QStringView text, qsizetype i)
{
    return i < text.size() ? quint8(text[i].toCaseFolded().unicode()) : 0;
}

int keyOf(QStringView text)
{
    return keyByte(text, 0) << 8 | keyByte(text, 1);
}

// The key of a line's head word. Only its first two characters count, so only
// they are searched for the TAB: the rest of the line is never touched.
int keyOfLine(QStringView line)
{
    return keyOf(HeadWord(line.first(qMin(line.size(), qsizetype(2)))));
}

} // namespace

void WordItems::clear()
{
    // Lets go of the lines and the index, not only the items, so a reload
    // never holds the old table beside the new one.
    lines = QStringList();
    bucketStart = std::vector<quint32>();
    bucketPositions = std::vector<quint32>();
    indexed = false;
}

void WordItems::append(QStringView text)
{
    lines.append(text.toString());
    indexed = false;
}

void WordItems::assign(const QStringList &newLines)
{
    lines = newLines;
    indexed = false;
}

QStringView WordItems::at(qsizetype position) const
{
    return HeadWord(lines[position]);
}

void WordItems::index() const
{
    if (indexed)
        return;
    // A counting sort of positions by key keeps each key's positions ascending.
    bucketStart.assign(KeyCount + 1, 0);
    std::vector<int> keys(lines.size());
    for (qsizetype i = 0; i < count(); ++i) {
        keys[i] = keyOfLine(lines[i]);
        ++bucketStart[keys[i] + 1];
    }
    for (int key = 0; key < KeyCount; ++key)
        bucketStart[key + 1] += bucketStart[key];
    bucketPositions.resize(lines.size());
    std::vector<quint32> next(bucketStart.begin(), bucketStart.end() - 1);
    for (qsizetype i = 0; i < count(); ++i)
        bucketPositions[next[keys[i]]++] = quint32(i);
    indexed = true;
}

template<typename Matches>
qsizetype WordItems::findFirst(QStringView text, Matches matches) const
{
    index();
    // A one-character text can match items of any second character, so it
    // looks at the 256 keys that share its first byte.
    const int firstKey = keyOf(text.first(1)) & 0xFF00;
    const int lastKey = text.size() == 1 ? firstKey | 0xFF : keyOf(text);
    const int from = text.size() == 1 ? firstKey : lastKey;
    qsizetype best = -1;
    for (int key = from; key <= lastKey; ++key) {
        for (quint32 i = bucketStart[key]; i < bucketStart[key + 1]; ++i) {
            const qsizetype position = bucketPositions[i];
            if (best >= 0 && position > best)
                break;
            if (matches(at(position))) {
                best = position;
                break;
            }
        }
    }
    return best;
}

qsizetype WordItems::findPrefix(QStringView prefix) const
{
    if (prefix.isEmpty())
        return -1;
    return findFirst(prefix, [prefix](QStringView item) {
        return item.startsWith(prefix, Qt::CaseInsensitive);
    });
}

qsizetype WordItems::findExact(QStringView text) const
{
    if (text.isEmpty()) {
        for (qsizetype i = 0; i < count(); ++i) {
            if (at(i).isEmpty())
                return i;
        }
        return -1;
    }
    return findFirst(text, [text](QStringView item) {
        return item.compare(text, Qt::CaseInsensitive) == 0;
    });
}
