#include "plaintext.h"

#include "entrycollector.h"

#include <QVarLengthArray>

#include <array>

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
        if (end == start || text[end - 1] == ' ' || (end < text.size() && (end + 2 >= text.size() || text[end + 1] != ' ')))
            return false;
        const QByteArrayView part = text.sliced(start, end - start);
        if (std::find(parts.cbegin(), parts.cend(), part) != parts.cend())
            return false;
        parts.append(part);
        start = end + 2;
    }
    return true;
}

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
    if (!Lower && !commas.isEmpty() && !joinsAsIs(QByteArrayView(begin, to - begin), commas))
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
