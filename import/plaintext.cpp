#include "import/plaintext.h"

#include "import/entrycollector.h"

#include <QVarLengthArray>

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define PLAINTEXT_SSE2 1
#endif

namespace {

// What each byte of plain text is; anything else takes the slow way.
enum Kind : uchar {
    Printable = 0,
    Space = 1,
    Comma = 2,
    Other = 4, // UTF-8 lead and follow bytes, controls, and what JoinsAsIs refuses
};

constexpr std::array<uchar, 256> kinds()
{
    std::array<uchar, 256> table {};
    for (int c = 0; c < 256; ++c)
        table[c] = c < ' ' || c >= 0x7F ? Other : Printable;
    table[' '] = Space;
    table[','] = Comma;
    return table;
}
constexpr std::array<uchar, 256> Kinds = kinds();

// Whether the translations between commas (at the positions given) are
// each after ", " and differ: what JoinsAsIs checks, knowing there are no
// brackets or semicolons.
bool joinsAsIs(QByteArrayView text, const QVarLengthArray<qsizetype, 16> &commas)
{
    QVarLengthArray<QByteArrayView, 16> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= commas.size(); ++i) {
        const qsizetype end = i < commas.size() ? commas[i] : text.size();
        // An empty part, or a space before its comma or none after it.
        if (end == start || text[end - 1] == ' '
            || (end < text.size() && (end + 2 >= text.size() || text[end + 1] != ' ')))
            return false;
        const QByteArrayView part = text.sliced(start, end - start);
        if (std::find(parts.cbegin(), parts.cend(), part) != parts.cend())
            return false;
        parts.append(part);
        start = end + 2;
    }
    return true;
}

// Makes the translations of out from start what the general way makes of
// them: each without the spaces around it, the empty ones and repeats left
// out, joined by ", ". False when none is left.
bool rejoin(QByteArray &out, qsizetype start, const QVarLengthArray<qsizetype, 16> &commas)
{
    const QByteArray text = out.sliced(start);
    out.truncate(start);
    QVarLengthArray<QByteArrayView, 16> parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= commas.size(); ++i) {
        const qsizetype end = i < commas.size() ? commas[i] : text.size();
        const QByteArrayView part = QByteArrayView(text).sliced(from, end - from).trimmed();
        from = end + 1;
        if (part.isEmpty() || std::find(parts.cbegin(), parts.cend(), part) != parts.cend())
            continue;
        if (!parts.isEmpty())
            out.append(", ");
        out.append(part);
        parts.append(part);
    }
    return !parts.isEmpty();
}

#ifdef PLAINTEXT_SSE2
// The last bytes of a text, fewer than sixteen, followed by NULs: read in
// pieces that stay inside the text and joined in registers, since a block
// copied through memory stalls its load.
__m128i loadTail(const uchar *from, qsizetype left)
{
    const auto load8 = [](const uchar *at) {
        quint64 value;
        std::memcpy(&value, at, 8);
        return value;
    };
    const auto load4 = [](const uchar *at) {
        quint32 value;
        std::memcpy(&value, at, 4);
        return quint64(value);
    };
    quint64 low = 0;
    quint64 high = 0;
    // Overlapping pieces hold the same bytes in the same places.
    if (left > 8)
        high = load8(from + left - 8) >> ((16 - left) * 8);
    if (left >= 8)
        low = load8(from);
    else if (left >= 4)
        low = load4(from) | load4(from + left - 4) << ((left - 4) * 8);
    else if (left > 0)
        low =
            quint64(from[0]) | quint64(from[left / 2]) << (left / 2 * 8) | quint64(from[left - 1]) << ((left - 1) * 8);
    return _mm_set_epi64x(qint64(high), qint64(low));
}

// Takes printable ASCII that needs no look of its own (for a meaning, no
// bracket or semicolon), and the two-byte forms of Latin-1 letters and signs
// between it, sixteen bytes at a time, up to the first byte that needs more
// or the end. Commas found are noted at their place in out; false when two
// spaces come together or a C1 control or no-break space comes.
template<bool Lower>
bool takeAscii(const uchar *&from, const uchar *end, char *&to, const char *begin, uchar &previous,
               QVarLengthArray<qsizetype, 16> &commas)
{
    const auto equal = [](__m128i chunk, char c) { return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)); };
    while (from < end) {
        const qsizetype left = end - from;
        // The NULs after the last bytes stop the take.
        const __m128i chunk =
            left >= 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(from)) : loadTail(from, left);
        // Signed, bytes from 0x80 up are below the space too.
        __m128i other = _mm_or_si128(_mm_cmplt_epi8(chunk, _mm_set1_epi8(' ')), equal(chunk, 0x7F));
        if (!Lower)
            other = _mm_or_si128(other,
                                 _mm_or_si128(equal(chunk, '('), _mm_or_si128(equal(chunk, '['), equal(chunk, ';'))));
        const unsigned others = unsigned(_mm_movemask_epi8(other));
        const int count = others != 0 ? std::countr_zero(others) : 16;
        const unsigned taken = (1u << count) - 1;
        const unsigned spaces = unsigned(_mm_movemask_epi8(equal(chunk, ' '))) & taken;
        if ((spaces & (spaces >> 1)) != 0 || (previous == Space && (spaces & 1) != 0))
            return false;
        __m128i lowered = chunk;
        if (Lower) {
            const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(chunk, _mm_set1_epi8('A' - 1)),
                                                  _mm_cmplt_epi8(chunk, _mm_set1_epi8('Z' + 1)));
            lowered = _mm_add_epi8(chunk, _mm_and_si128(capital, _mm_set1_epi8(0x20)));
        } else {
            const unsigned found = unsigned(_mm_movemask_epi8(equal(chunk, ','))) & taken;
            for (unsigned left = found; left != 0; left &= left - 1)
                commas.append(to - begin + std::countr_zero(left));
        }
        if (left >= 16) {
            // out has room for as many bytes as are left of the text.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to), lowered);
        } else {
            alignas(16) char bytes[16];
            _mm_store_si128(reinterpret_cast<__m128i *>(bytes), lowered);
            std::memcpy(to, bytes, size_t(count));
        }
        from += count;
        to += count;
        if (count > 0)
            previous = Kinds[from[-1]];
        if (count == 16)
            continue;
        if (from == end || (*from != 0xC2 && *from != 0xC3) || end - from < 2 || (from[1] & 0xC0) != 0x80)
            return true;
        // A Latin-1 letter or sign; of U+0080 to U+00FF the C1 controls are
        // dropped and the no-break space is white space.
        uint c = (*from & 0x1F) << 6 | (from[1] & 0x3F);
        if (c < 0xA1)
            return false;
        if (Lower && c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c += 0x20;
        *to++ = char(c);
        from += 2;
        previous = Printable;
    }
    return true;
}
#endif

template<bool Lower>
bool appendPlain(QByteArrayView utf8, QByteArray &out)
{
    const qsizetype start = out.size();
    // Never more bytes than the UTF-8 has; what is left over goes after.
    out.resize(start + utf8.size());
    char *const begin = out.data() + start;
    char *to = begin;
    const auto refuse = [&out, start] {
        out.truncate(start);
        return false;
    };
    QVarLengthArray<qsizetype, 16> commas;
    uchar previous = Printable;
    uchar seen = Printable;
    const uchar *from = reinterpret_cast<const uchar *>(utf8.data());
    const uchar *const end = from + utf8.size();
    while (from < end) {
#ifdef PLAINTEXT_SSE2
        if (!takeAscii<Lower>(from, end, to, begin, previous, commas))
            return refuse();
        if (from == end)
            break;
#endif
        uint c = *from++;
        const uchar kind = Kinds[c];
        if (kind == Printable || kind == Space) {
            // Two spaces together.
            seen |= previous & kind & Space ? Other : Printable;
            if (Lower && c >= 'A' && c <= 'Z')
                c += 0x20;
        } else if (kind == Comma) {
            if (!Lower)
                commas.append(to - begin);
        } else if ((c == 0xC2 || c == 0xC3) && from < end && (*from & 0xC0) == 0x80) {
            // Only the two-byte forms of U+0080 to U+00FF; of those the C1
            // controls are dropped and the no-break space is white space.
            c = (c & 0x1F) << 6 | (*from++ & 0x3F);
            if (c < 0xA1)
                return refuse();
            if (Lower && c >= 0xC0 && c <= 0xDE && c != 0xD7)
                c += 0x20;
        } else {
            return refuse();
        }
        if (!Lower && (c == '(' || c == '[' || c == ';'))
            return refuse();
        previous = kind;
        *to++ = char(c);
    }
    if (seen != Printable)
        return refuse();
    out.truncate(to - out.constData());
    if (!Lower && !commas.isEmpty() && !joinsAsIs(QByteArrayView(begin, to - begin), commas)
        && !rejoin(out, start, commas))
        return refuse();
    return true;
}

} // namespace

bool AppendPlainText(QByteArrayView utf8, PlainText kind, QByteArray &out)
{
    if (utf8.isEmpty() || utf8.front() == ' ' || utf8.back() == ' ')
        return false;
    if (kind == PlainText::HeadWord)
        return appendPlain<true>(utf8, out);
    return appendPlain<false>(utf8, out);
}
