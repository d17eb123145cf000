#include "store/linetable.h"

#include "store/windows1252.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LINETABLE_SSE2 1
#endif

namespace {

// Room kept at the end of the text when a splice grows it, so that the next
// few inserts fit without growing it again.
constexpr qsizetype SpliceRoom = qsizetype(64) * 1024;

// The text case-folded a character at a time, as the head words' bytes are.
std::u16string foldedText(QStringView text)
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

// Each byte's place among the character codes of all bytes.
const std::array<uchar, 256> &ordinalRanks()
{
    static const std::array<uchar, 256> table = [] {
        const std::array<char16_t, 256> &codes = characterCodes();
        std::array<uchar, 256> bytes {};
        std::iota(bytes.begin(), bytes.end(), uchar(0));
        std::sort(bytes.begin(), bytes.end(), [&codes](uchar a, uchar b) { return codes[a] < codes[b]; });
        std::array<uchar, 256> ranks {};
        for (int rank = 0; rank < 256; ++rank)
            ranks[bytes[rank]] = uchar(rank);
        return ranks;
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

// A head word as the check meets it: its length, whether it is its own case
// fold and whether it sorts after the previous one.
struct HeadWordSeen
{
    qsizetype length;
    bool folded;
    bool inOrder;
};

// Any line's head word, against the one before it (none when previous is
// null).
HeadWordSeen seeHeadWord(QByteArrayView line, QByteArrayView previous)
{
    const QByteArrayView word = headWordOf(line);
    return {word.size(), caseFolded(word), previous.isNull() || CompareOrdinal(previous, word) <= 0};
}

#ifdef LINETABLE_SSE2
// Most head words are short: when both this line's and the previous line's
// head words lie in their first sixteen bytes, and the buffer holds sixteen
// bytes from line on, those bytes settle everything. Branches here would be
// coin tosses, so there are as few as can be. Inlined, as a call per line
// costs as much as the rest.
Q_ALWAYS_INLINE std::optional<HeadWordSeen> seeShortHeadWord(const char *line, qsizetype lineLength,
                                                             const char *previous, qsizetype previousLength,
                                                             const std::array<char16_t, 256> &codes,
                                                             const std::array<bool, 256> &ownFold)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line));
    const unsigned inLine = lineLength >= 16 ? 0xFFFFu : (1u << lineLength) - 1;
    const unsigned tabs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')))) & inLine;
    const qsizetype length = std::min<qsizetype>(std::countr_zero(tabs | 0x10000u), lineLength);
    if (length >= 16 || previousLength >= 16)
        return std::nullopt;
    const unsigned inWord = (1u << length) - 1;

    // Upper-case ASCII letters are not their own fold; bytes above 0x7F,
    // negative here, are looked up.
    const __m128i upper =
        _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
    bool folded = !(unsigned(_mm_movemask_epi8(upper)) & inWord);
    for (unsigned high = unsigned(_mm_movemask_epi8(bytes)) & inWord; high; high &= high - 1)
        folded &= ownFold[static_cast<unsigned char>(line[std::countr_zero(high)])];

    // The previous line lies before this one in the buffer, so its sixteen
    // bytes can be read too. The first difference within both words decides;
    // without one, the shorter word comes first. A byte's character code is
    // the byte itself but for 0x80-0x9F, which stand for codes above 0xFF.
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(previous));
    const unsigned differ = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(before, bytes))) & 0xFFFFu;
    const int at = std::countr_zero(differ | 0x8000u);
    const bool byCharacter = at < std::min(length, previousLength);
    const unsigned notAfter = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(before, bytes), bytes)));
    const __m128i beyondLatin1 = _mm_set1_epi8(char(0xA0));
    const unsigned remapped = unsigned(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(before, beyondLatin1), _mm_cmplt_epi8(bytes, beyondLatin1))));
    bool characterInOrder = (notAfter >> at) & 1u;
    if ((remapped >> at) & 1u) [[unlikely]]
        characterInOrder =
            codes[static_cast<unsigned char>(previous[at])] < codes[static_cast<unsigned char>(line[at])];
    const bool lengthInOrder = previousLength <= length;
    const bool inOrder = (byCharacter & characterInOrder) | (!byCharacter & lengthInOrder);
    return HeadWordSeen {length, folded, inOrder};
}

// A bit for each LF among the 64 bytes from data.
quint64 lineFeedsIn64(const char *data)
{
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    quint64 found = 0;
    for (qsizetype part = 0; part < 4; ++part) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * part));
        found |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeeds)))) << (16 * part);
    }
    return found;
}
#endif

// Cuts size bytes of data at every CR LF, moving each non-empty line down over
// the empty lines before it, and appends where each starts to starts.
// beforeMove is called before each line that moves. Gives the bytes the kept
// lines take, their CR LFs included.
qsizetype cutLines(char *data, qsizetype size, QList<quint32> &starts, const std::function<void()> &beforeMove)
{
    qsizetype kept = 0;
    qsizetype lineStart = 0;
    // Written through a pointer, not appended: an append reloads the list's
    // fields at every line, as the lines' bytes may alias them.
    starts.resize(size / 64 + 16);
    quint32 *nextStart = starts.data();
    quint32 *startsEnd = nextStart + starts.size();
    const auto takeLineFeed = [&](qsizetype at) {
        if (at == lineStart || data[at - 1] != '\r')
            return;
        const qsizetype length = at + 1 - lineStart;
        lineStart = at + 1;
        if (length == 2)
            return;
        if (kept != at + 1 - length) [[unlikely]] {
            beforeMove();
            std::memmove(data + kept, data + at + 1 - length, size_t(length));
        }
        if (nextStart == startsEnd) [[unlikely]] {
            // Room for as many lines again as the bytes left hold at the
            // lines' length so far, and a little more.
            const qsizetype used = starts.size();
            starts.resize(used + (size - at) * used / (at + 1) * 9 / 8 + 64);
            nextStart = starts.data() + used;
            startsEnd = starts.data() + starts.size();
        }
        *nextStart++ = quint32(kept);
        kept += length;
    };

    // Sixty-four bytes at a time: with a branch per line and one per block,
    // a block of sixteen would cost a wrong guess every few lines.
    qsizetype at = 0;
#ifdef LINETABLE_SSE2
    for (; at + 64 <= size; at += 64) {
        for (quint64 found = lineFeedsIn64(data + at); found; found &= found - 1)
            takeLineFeed(at + std::countr_zero(found));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == '\n')
            takeLineFeed(at);
    }
    starts.resize(nextStart - starts.data());
    return kept;
}

// Whether the head words are in ordinal order, and each its own case fold.
struct HeadWordOrder
{
    bool inOrder = true;
    bool folded = true;
};

// One pass over the lines' first sixteen bytes, up to the first head word out
// of order.
HeadWordOrder checkHeadWords(const LineTable &table)
{
    HeadWordOrder found;
    const char *const end = table.bytes().data() + table.bytes().size();
    const char *previous = nullptr;
    qsizetype previousLength = 0;
#ifdef LINETABLE_SSE2
    const std::array<char16_t, 256> &codes = characterCodes();
    const std::array<bool, 256> &ownFold = ownFoldTable();
#endif
    // Once out of order, neither matters any more.
    for (qsizetype position = 0; position < table.size() && found.inOrder; ++position) {
        const QByteArrayView line = table.lineBytes(position);
        std::optional<HeadWordSeen> seen;
#ifdef LINETABLE_SSE2
        if (previous && line.data() + 16 <= end)
            seen = seeShortHeadWord(line.data(), line.size(), previous, previousLength, codes, ownFold);
#endif
        if (!seen)
            seen = seeHeadWord(line, QByteArrayView(previous, previousLength));
        found.inOrder = seen->inOrder;
        found.folded = found.folded && seen->folded;
        previous = line.data();
        previousLength = seen->length;
    }
    return found;
}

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

quint64 OrdinalPrefix(QByteArrayView word)
{
    // The byte 0, whose character comes first, stands in for those past the end.
    const std::array<uchar, 256> &ranks = ordinalRanks();
    quint64 prefix = 0;
    for (qsizetype i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < word.size() ? ranks[static_cast<unsigned char>(word[i])] : 0);
    return prefix;
}

LineTable LineTable::fromFileBytes(QByteArray bytes, const std::function<void(QByteArrayView)> &beforeTidying)
{
    const qsizetype fileSize = bytes.size();
    // A last line without CR LF is read like any other, and written with one.
    const bool unended = !bytes.isEmpty() && !bytes.endsWith("\r\n");
    if (unended)
        bytes.append("\r\n");
    LineTable table;
    // Bytes shared with what they were made from are copied only if they
    // change: a rewrite's own bytes are cut where they are.
    const bool copies = bytes.isDetached() || hasEmptyLine(bytes);
    char *const data = copies ? bytes.data() : const_cast<char *>(bytes.constData());
    bool toldOfTidying = false;
    const auto tellOfTidying = [&] {
        if (beforeTidying && !toldOfTidying)
            beforeTidying(QByteArrayView(data, fileSize));
        toldOfTidying = true;
    };
    const qsizetype kept = cutLines(data, bytes.size(), table.starts, tellOfTidying);
    // An added CR LF or a dropped empty last line changed no byte of the file.
    if (unended || kept != bytes.size())
        tellOfTidying();
    bytes.truncate(kept);
    table.text = std::move(bytes);
    return table;
}

void LineTable::buildIndex() const
{
    facts->indexed = true;
    facts->index = WordIndex();
    for (qsizetype position = 0; position < size(); ++position)
        facts->index.count(WordIndex::keyOfLine(lineBytes(position)));
    facts->index.place(size(), [this](qsizetype position) { return WordIndex::keyOfLine(lineBytes(position)); });
}

void LineTable::checkHeadWordsUnlessKnown() const
{
    if (facts->ordered && (facts->folded || !*facts->ordered))
        return;
    const HeadWordOrder found = checkHeadWords(*this);
    facts->ordered = found.inOrder;
    // The check stops at the first word out of order.
    if (found.inOrder)
        facts->folded = found.folded;
}

bool LineTable::findsByOrder() const
{
    // Once built, the index is kept up to date and used.
    if (facts->indexed)
        return false;
    checkHeadWordsUnlessKnown();
    if (*facts->ordered && *facts->folded)
        return true;
    buildIndex();
    return false;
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

QByteArrayView LineTable::meaningBytes(qsizetype position) const
{
    const QByteArrayView line = lineBytes(position);
    const qsizetype tab = line.indexOf('\t');
    return line.sliced(tab < 0 ? line.size() : tab + 1);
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
    checkHeadWordsUnlessKnown();
    return *facts->ordered;
}

bool LineTable::inProgramOrder() const
{
    checkHeadWordsUnlessKnown();
    return *facts->ordered && facts->folded.value_or(false);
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
        for (const quint32 position : facts->index.positionsOf(key)) {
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
    const std::u16string wanted = foldedText(prefix);
    const auto matches = [&wanted](QByteArrayView word) {
        return word.size() >= qsizetype(wanted.size()) && equalFolded(word, wanted);
    };
    return findsByOrder() ? findInOrder(wanted, matches) : findFirst(prefix, matches);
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
    const std::u16string wanted = foldedText(text);
    const auto matches = [&wanted](QByteArrayView word) {
        return word.size() == qsizetype(wanted.size()) && equalFolded(word, wanted);
    };
    return findsByOrder() ? findInOrder(wanted, matches) : findFirst(text, matches);
}

void LineTable::splice(qsizetype removeAt, qsizetype insertAt, QByteArrayView line)
{
    // What copies of the table know no longer holds for this one.
    facts.detach();
    if (removeAt >= 0 && removeAt < size()) {
        const quint16 key = WordIndex::keyOfLine(lineBytes(removeAt));
        const quint32 begin = starts[removeAt];
        const quint32 length = quint32(lineEnd(removeAt) + 2 - begin);
        text.remove(begin, length);
        starts.removeAt(removeAt);
        shiftStarts(starts, removeAt, 0u - length);
        if (facts->indexed)
            facts->index.removed(removeAt, key);
        // Taking a line out of a table out of order may put it in order.
        if (facts->ordered == false)
            facts->ordered.reset();
        if (facts->folded == false)
            facts->folded.reset();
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
    if (facts->ordered == true && !inOrderAround(insertAt))
        facts->ordered = false;
    if (facts->folded == true && !caseFolded(headWordOf(line)))
        facts->folded = false;
    if (facts->indexed)
        facts->index.inserted(insertAt, WordIndex::keyOfLine(line));
}

Result<LineTable> ReadLineTable(const QString &path, const std::function<void(QByteArrayView fileBytes)> &beforeTidying)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Failure::Kind::CannotRead, path, file.errorString());
    LineTable table = LineTable::fromFileBytes(file.readAll(), beforeTidying);
    if (file.error() != QFileDevice::NoError)
        return Fail(Failure::Kind::CannotRead, path, file.errorString());
    return table;
}
