#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// Whether bytes are UTF-8 as Qt's decoder takes it: no overlong form, no
/// surrogate, nothing past U+10FFFF and no sequence cut short.
bool IsUtf8(QByteArrayView bytes);

/// bytes without the byte order mark a decoder drops from their start.
QByteArrayView WithoutByteOrderMark(QByteArrayView bytes);

/// The text of utf8, which IsUtf8 takes, a byte order mark at its start
/// kept: QString::fromUtf8 would drop it.
QString Utf8Text(QByteArrayView utf8);

/// Whether QString takes the character for white space; the halves of one
/// past U+FFFF it never does.
bool IsWhiteSpace(char32_t c);

/// The character that starts at at, in UTF-8 that IsUtf8 takes; at moves past it.
inline char32_t TakeCharacter(const char *&at)
{
    const auto byte = [&at](int i) { return char32_t(uchar(at[i])); };
    const char32_t lead = byte(0);
    if (lead < 0x80) {
        at += 1;
        return lead;
    }
    if (lead < 0xE0) {
        const char32_t c = (lead & 0x1F) << 6 | (byte(1) & 0x3F);
        at += 2;
        return c;
    }
    if (lead < 0xF0) {
        const char32_t c = (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        at += 3;
        return c;
    }
    const char32_t c = (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    at += 4;
    return c;
}

/// Appends the first line of utf8, which IsUtf8 takes, up to its first LF,
/// as QString::simplified() leaves its text: each run of white space one
/// space, none at either end. Returns where the next line starts, or the
/// size of utf8.
qsizetype AppendSimplifiedLine(QByteArrayView utf8, QByteArray &out);
