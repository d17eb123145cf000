#include "linetable.h"

#include "windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Room kept at the end of the text when a splice grows it, so that the next
// few inserts fit without growing it again.
constexpr qsizetype SpliceRoom = 64 * 1024;

// The text case-folded a character at a time, as the head words' bytes are.
std::u16string folded(QStringView text)
{
    std::u16string result(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        result[size_t(i)] = text[i].toCaseFolded().unicode();
    return result;
}

// Adds step, modulo 2^32, to every start from position from on. Over raw
// memory, so that the loop is vectorised: the list's own end() checks for
// sharing at every step.
void shiftStarts(QList<quint32> &starts, qsizetype from, quint32 step)
{
    for (quint32 *at = starts.data() + from, *end = starts.data() + starts.size(); at != end; ++at)
        *at += step;
}

// Whether each byte's character is its own case fold.
const std::array<bool, 256> &ownFoldTable()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> ownFold {};
        for (int byte = 0; byte < 256; ++byte)
            ownFold[byte] = FoldedWindows1252Char(char(byte)) == Windows1252Char(char(byte));
        return ownFold;
    }();
    return table;
}

bool caseFolded(QByteArrayView word, const std::array<bool, 256> &ownFold = ownFoldTable())
{
    for (const char byte : word) {
        if (!ownFold[static_cast<unsigned char>(byte)])
            return false;
    }
    return true;
}

QByteArrayView headWordOf(QByteArrayView line)
{
    const auto *tab = static_cast<const char *>(std::memchr(line.data(), '\t', size_t(line.size())));
    return tab ? QByteArrayView(line.data(), tab) : line;
}

bool equalFolded(QByteArrayView bytes, const std::u16string &text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (FoldedWindows1252Char(bytes[qsizetype(i)]) != text[i])
            return false;
    }
    return true;
}

// Whether a cut of bytes moves lines down over an empty one: a CR LF that
// starts the bytes or follows an LF.
bool hasEmptyLine(QByteArrayView bytes)
{
    const char *const end = bytes.data() + bytes.size();
    if (bytes.startsWith("\r\n"))
        return true;
    for (const char *at = bytes.data(); (at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at))));) {
        ++at;
        if (end - at >= 2 && at[0] == '\r' && at[1] == '\n')
            return true;
    }
    return false;
}

} // namespace

int CompareOrdinal(QByteArrayView a, QStringView b)
{
    // By UTF-16 code unit, so codes above U+00FF sort by their full code.
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (const int diff = int(Windows1252Char(a[i])) - int(b[i].unicode()))
            return diff;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int CompareOrdinal(QByteArrayView a, QByteArrayView b)
{
    // Each byte stands for one character of its own, so the first different
    // byte holds the first different character.
    const qsizetype common = qMin(a.size(), b.size());
    const auto [atA, atB] = std::mismatch(a.begin(), a.begin() + common, b.begin());
    if (atA != a.begin() + common)
        return int(Windows1252Char(*atA)) - int(Windows1252Char(*atB));
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

LineTable LineTable::fromFileBytes(QByteArray bytes, bool *tidied)
{
    // A last line without CR LF is read like any other, and written with one.
    const bool unended = !bytes.isEmpty() && !bytes.endsWith("\r\n");
    if (unended)
        bytes.append("\r\n");
    LineTable table;
    // Bytes shared with what they were made from are copied only if they
    // change: a rewrite's own bytes are cut where they are.
    const bool copies = bytes.isDetached() || hasEmptyLine(bytes);
    char *const data = copies ? bytes.data() : const_cast<char *>(bytes.constData());
    const qsizetype size = bytes.size();
    bool inOrder = true;
    bool folded = true;
    const std::array<bool, 256> &ownFold = ownFoldTable();
    QByteArrayView previous;
    qsizetype kept = 0;
    qsizetype lineStart = 0;
    qsizetype searchFrom = 0;
    while (const auto *lf = static_cast<const char *>(std::memchr(data + searchFrom, '\n', size_t(size - searchFrom)))) {
        const qsizetype at = lf - data;
        searchFrom = at + 1;
        if (at == lineStart || data[at - 1] != '\r')
            continue;
        // The line and its CR LF move down over any empty lines before it.
        const qsizetype length = at + 1 - lineStart;
        if (length > 2) {
            if (kept != lineStart)
                std::memmove(data + kept, data + lineStart, size_t(length));
            table.starts.append(quint32(kept));
            const QByteArrayView line(data + kept, length - 2);
            table.index.count(WordIndex::keyOfLine(line));
            // One pass finds the head word's end and whether it is folded.
            qsizetype wordEnd = 0;
            while (wordEnd < line.size() && line[wordEnd] != '\t') {
                folded = folded && ownFold[static_cast<unsigned char>(line[wordEnd])];
                ++wordEnd;
            }
            const QByteArrayView word = line.first(wordEnd);
            inOrder = inOrder && CompareOrdinal(previous, word) <= 0;
            previous = word;
            kept += length;
        }
        lineStart = at + 1;
    }
    if (tidied)
        *tidied = unended || kept != size;
    bytes.truncate(kept);
    table.text = std::move(bytes);
    table.ordered = inOrder;
    table.foundByOrder = inOrder && folded;
    if (table.foundByOrder) {
        table.index = WordIndex();
        return table;
    }
    const char *const text = table.text.constData();
    const quint32 *const starts = table.starts.constData();
    const qsizetype lineCount = table.size();
    table.index.place(lineCount, [text, starts, lineCount, kept](qsizetype position) {
        const qsizetype end = (position + 1 < lineCount ? starts[position + 1] : kept) - 2;
        return WordIndex::keyOfLine(QByteArrayView(text + starts[position], text + end));
    });
    return table;
}

void LineTable::buildIndex()
{
    foundByOrder = false;
    index = WordIndex();
    for (qsizetype position = 0; position < size(); ++position)
        index.count(WordIndex::keyOfLine(lineBytes(position)));
    index.place(size(), [this](qsizetype position) { return WordIndex::keyOfLine(lineBytes(position)); });
}

qsizetype LineTable::lineEnd(qsizetype position) const
{
    const qsizetype next = position + 1 < size() ? starts[position + 1] : text.size();
    return next - 2;
}

QByteArrayView LineTable::lineBytes(qsizetype position) const
{
    return QByteArrayView(text.constData() + starts[position], text.constData() + lineEnd(position));
}

QByteArrayView LineTable::headWordBytes(qsizetype position) const
{
    const QByteArrayView line = lineBytes(position);
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

QString LineTable::at(qsizetype position) const
{
    return DecodeWindows1252(lineBytes(position));
}

QString LineTable::headWord(qsizetype position) const
{
    return DecodeWindows1252(headWordBytes(position));
}

QStringList LineTable::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

bool LineTable::sortsBeforeWord(qsizetype position, QStringView word) const
{
    return CompareOrdinal(headWordBytes(position), word) < 0;
}

bool LineTable::inOrder() const
{
    if (!ordered) {
        ordered = true;
        QByteArrayView previous = isEmpty() ? QByteArrayView() : headWordBytes(0);
        for (qsizetype i = 1; i < size() && *ordered; ++i) {
            const QByteArrayView word = headWordBytes(i);
            ordered = CompareOrdinal(previous, word) <= 0;
            previous = word;
        }
    }
    return *ordered;
}

bool LineTable::inOrderAround(qsizetype position) const
{
    const QByteArrayView word = headWordBytes(position);
    return (position == 0 || CompareOrdinal(headWordBytes(position - 1), word) <= 0)
        && (position + 1 == size() || CompareOrdinal(word, headWordBytes(position + 1)) <= 0);
}

qsizetype LineTable::insertionPoint(QStringView word) const
{
    if (inOrder()) {
        // In order, the leading run of lines before the word is all of them
        // that sort before it.
        qsizetype low = 0;
        qsizetype high = size();
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (sortsBeforeWord(middle, word))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }
    qsizetype i = 0;
    while (i < size() && sortsBeforeWord(i, word))
        ++i;
    return i;
}

template<typename Matches>
qsizetype LineTable::findFirst(QStringView text, Matches matches) const
{
    // A one-character text can match head words of any second character, so
    // it looks at the 256 keys that share its first byte.
    const int firstKey = WordIndex::keyOf(text.first(1)) & 0xFF00;
    const int lastKey = text.size() == 1 ? firstKey | 0xFF : WordIndex::keyOf(text);
    const int from = text.size() == 1 ? firstKey : lastKey;
    qsizetype best = -1;
    for (int key = from; key <= lastKey; ++key) {
        for (const quint32 position : index.positionsOf(key)) {
            if (best >= 0 && position > best)
                break;
            if (matches(headWordBytes(position))) {
                best = position;
                break;
            }
        }
    }
    return best;
}

template<typename Matches>
qsizetype LineTable::findInOrder(const std::u16string &folded, Matches matches) const
{
    // The head words that match are the ones that begin with the folded
    // text, which in order stand together from the first not before it.
    qsizetype low = 0;
    qsizetype high = size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (CompareOrdinal(headWordBytes(middle), QStringView(folded.data(), qsizetype(folded.size()))) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low < size() && matches(headWordBytes(low)) ? low : -1;
}

qsizetype LineTable::findPrefix(QStringView prefix) const
{
    if (prefix.isEmpty())
        return -1;
    const std::u16string wanted = folded(prefix);
    const auto matches = [&wanted](QByteArrayView word) {
        return word.size() >= qsizetype(wanted.size()) && equalFolded(word, wanted);
    };
    return foundByOrder ? findInOrder(wanted, matches) : findFirst(prefix, matches);
}

qsizetype LineTable::findExact(QStringView text) const
{
    if (text.isEmpty()) {
        for (qsizetype i = 0; i < size(); ++i) {
            if (headWordBytes(i).isEmpty())
                return i;
        }
        return -1;
    }
    const std::u16string wanted = folded(text);
    const auto matches = [&wanted](QByteArrayView word) {
        return word.size() == qsizetype(wanted.size()) && equalFolded(word, wanted);
    };
    return foundByOrder ? findInOrder(wanted, matches) : findFirst(text, matches);
}

void LineTable::splice(qsizetype removeAt, qsizetype insertAt, QByteArrayView line)
{
    if (removeAt >= 0 && removeAt < size()) {
        const quint16 key = WordIndex::keyOfLine(lineBytes(removeAt));
        const quint32 begin = starts[removeAt];
        const quint32 length = quint32(lineEnd(removeAt) + 2 - begin);
        text.remove(begin, length);
        starts.removeAt(removeAt);
        shiftStarts(starts, removeAt, 0u - length);
        if (!foundByOrder)
            index.removed(removeAt, key);
        // Taking a line out of a table out of order may put it in order.
        if (ordered == false)
            ordered.reset();
    }
    if (line.isEmpty())
        return;
    insertAt = qBound<qsizetype>(0, insertAt, size());
    const quint32 begin = insertAt < size() ? starts[insertAt] : quint32(text.size());
    QByteArray ended;
    ended.reserve(line.size() + 2);
    ended.append(line).append("\r\n");
    // Without room at its end the insert would copy the whole text into a
    // new block; growing the block in place first (realloc) copies nothing.
    if (text.capacity() - text.size() < ended.size())
        text.reserve(text.size() + ended.size() + SpliceRoom);
    text.insert(begin, ended);
    starts.insert(insertAt, begin);
    shiftStarts(starts, insertAt + 1, quint32(ended.size()));
    if (ordered == true && !inOrderAround(insertAt))
        ordered = false;
    if (!foundByOrder)
        index.inserted(insertAt, WordIndex::keyOfLine(line));
    else if (ordered != true || !caseFolded(headWordOf(line)))
        buildIndex();
}
