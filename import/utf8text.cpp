#include "import/utf8text.h"

#include <QChar>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// What each byte is to a line being simplified.
enum ByteKind : uchar {
    Shown, // a character that is not white space, or a byte of one
    White, // ASCII white space
    LineEnd,
    MaybeWhite, // starts a character that may be white space
};

// Worked out from Qt's own tables; a character past U+FFFF is never white.
std::array<uchar, 256> byteKinds()
{
    std::array<uchar, 256> kinds {};
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (!IsWhiteSpace(c))
            continue;
        if (c < 0x80)
            kinds[c] = White;
        else
            kinds[c < 0x800 ? 0xC0 | c >> 6 : 0xE0 | c >> 12] = MaybeWhite;
    }
    kinds['\n'] = LineEnd;
    return kinds;
}

// Whether the eight bytes at at are all ASCII.
bool asciiWord(const uchar *at)
{
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

} // namespace

bool IsUtf8(QByteArrayView bytes)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = at + bytes.size();
    while (at < end) {
        while (end - at >= 8 && asciiWord(at))
            at += 8;
        if (at == end)
            break;
        const uchar lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The follow bytes of each lead, and the least character it may
        // start; C0 and C1 would start only overlong forms.
        int follow = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            least = 0x10000;
        } else {
            return false;
        }
        if (end - at <= follow)
            return false;
        char32_t c = lead & (0x3F >> follow);
        for (int i = 1; i <= follow; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
            c = c << 6 | (at[i] & 0x3F);
        }
        if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        at += follow + 1;
    }
    return true;
}

bool IsWhiteSpace(char32_t c)
{
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return c <= 0xFFFF && QChar::isSpace(c);
}

QByteArrayView WithoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(ByteOrderMark) ? bytes.sliced(ByteOrderMark.size()) : bytes;
}

QString Utf8Text(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

qsizetype AppendSimplifiedLine(QByteArrayView utf8, QByteArray &out)
{
    static const std::array<uchar, 256> Kinds = byteKinds();
    // Never longer than utf8; the byte more lets each be written before it
    // is known to stay.
    const qsizetype start = out.size();
    out.resize(start + utf8.size() + 1);
    char *to = out.data() + start;
    bool started = false;
    bool spaceDue = false;
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    while (at < end) {
        const uchar kind = Kinds[uchar(*at)];
        if (kind >= LineEnd) [[unlikely]] {
            if (kind == LineEnd) {
                ++at;
                break;
            }
            const char *const from = at;
            if (IsWhiteSpace(TakeCharacter(at))) {
                spaceDue = started;
                continue;
            }
            if (spaceDue)
                *to++ = ' ';
            spaceDue = false;
            started = true;
            to = std::copy(from, at, to);
            continue;
        }
        // No branch on a space, as spaces come at random: the space due and
        // the byte are written, then kept or not.
        const bool shown = kind == Shown;
        const bool space = spaceDue & shown;
        to[0] = ' ';
        to[space] = *at++;
        to += space + shown;
        started |= shown;
        spaceDue = !shown & started;
    }
    out.truncate(to - out.constData());
    return at - utf8.data();
}
