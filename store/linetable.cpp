#include "linetable.h"

#include "windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LINETABLE_SSE2 1
#endif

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

// Each byte's character code, for ordering.
const std::array<char16_t, 256> &characterCodes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> codes {};
        for (int byte = 0; byte < 256; ++byte)
            codes[byte] = Windows1252Char(char(byte));
        return codes;
    }();
    return table;
}

// Calls onLineFeed with the offset of every LF of data, in order. Sixteen
// bytes are looked at a time: a call per line would cost more than the
// lines' bytes. onLineFeed may change the bytes up to the LF it is given.
template<typename OnLineFeed>
void forEachLineFeed(const char *data, qsizetype size, OnLineFeed onLineFeed)
{
    qsizetype at = 0;
#ifdef LINETABLE_SSE2
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        for (auto found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeeds))); found; found &= found - 1)
            onLineFeed(at + std::countr_zero(found));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == '\n')
            onLineFeed(at);
    }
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

// Follows the head words as the cut meets them: whether they are in ordinal
// order, and whether each is its own case fold.
class HeadWordCheck
{
public:
    explicit HeadWordCheck(const char *end)
        : end(end)
    {
    }

    bool inOrder = true;
    bool folded = true;

    /// The next line, without its CR LF, which the buffer holds up to end.
    void take(QByteArrayView line)
    {
        // Once out of order, neither matters any more.
        if (!inOrder)
            return;
#ifdef LINETABLE_SSE2
        if (line.data() + 16 <= end && takeInBlock(line))
            return;
#endif
        const qsizetype tab = line.indexOf('\t');
        const QByteArrayView word = tab < 0 ? line : line.first(tab);
        folded = folded && caseFolded(word, ownFold);
        inOrder = CompareOrdinal(previous, word) <= 0;
        previous = word;
    }

private:
#ifdef LINETABLE_SSE2
    // Most head words are short: the line's first sixteen bytes, and the
    // previous head word's, settle both questions at once. False, having
    // changed nothing, when they do not.
    bool takeInBlock(QByteArrayView line)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data()));
        const unsigned inLine = line.size() >= 16 ? 0xFFFFu : (1u << line.size()) - 1;
        const unsigned tabs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')))) & inLine;
        const qsizetype wordLength = tabs ? std::countr_zero(tabs) : line.size();
        const qsizetype common = std::min(wordLength, previous.size());
        if (wordLength >= 16 || common >= 16 || previous.isNull())
            return false;
        const QByteArrayView word = line.first(wordLength);
        const unsigned inWord = (1u << wordLength) - 1;

        // Upper-case ASCII letters are not their own fold; bytes above 0x7F,
        // negative here, are looked up.
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                            _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
        if (unsigned(_mm_movemask_epi8(upper)) & inWord)
            folded = false;
        else if (unsigned(_mm_movemask_epi8(bytes)) & inWord)
            folded = folded && caseFolded(word, ownFold);

        // The previous head word lies before this line in the same buffer,
        // so its sixteen bytes can be read too.
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(previous.data()));
        const unsigned differ = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(before, bytes))) & 0xFFFFu;
        if (const qsizetype at = differ ? std::countr_zero(differ) : 16; at < common) {
            const std::array<char16_t, 256> &codes = characterCodes();
            inOrder = codes[static_cast<unsigned char>(previous[at])] < codes[static_cast<unsigned char>(word[at])];
        } else {
            inOrder = previous.size() <= word.size();
        }
        previous = word;
        return true;
    }
#endif

    const char *end;
    const std::array<bool, 256> &ownFold = ownFoldTable();
    QByteArrayView previous;
};

// Whether a cut of bytes moves lines down over an empty one: a CR LF that
// starts the bytes or follows an LF.
bool hasEmptyLine(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return false;
    if (bytes.startsWith("\r\n"))
        return true;
    const char *const end = bytes.data() + bytes.size();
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
    if (atA != a.begin() + common) {
        const std::array<char16_t, 256> &codes = characterCodes();
        return int(codes[static_cast<unsigned char>(*atA)]) - int(codes[static_cast<unsigned char>(*atB)]);
    }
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
    HeadWordCheck check(data + size);
    qsizetype kept = 0;
    qsizetype lineStart = 0;
    forEachLineFeed(data, size, [&](qsizetype at) {
        if (at == lineStart || data[at - 1] != '\r')
            return;
        // The line and its CR LF move down over any empty lines before it.
        const qsizetype length = at + 1 - lineStart;
        if (length > 2) {
            if (kept != lineStart)
                std::memmove(data + kept, data + lineStart, size_t(length));
            table.starts.append(quint32(kept));
            check.take(QByteArrayView(data + kept, length - 2));
            kept += length;
        }
        lineStart = at + 1;
    });
    if (tidied)
        *tidied = unended || kept != size;
    bytes.truncate(kept);
    table.text = std::move(bytes);
    table.ordered = check.inOrder;
    table.foundByOrder = check.inOrder && check.folded;
    if (!table.foundByOrder)
        table.buildIndex();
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
