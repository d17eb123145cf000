#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// The character a Windows-1252 byte stands for; every byte has one.
char16_t Windows1252Char(char byte);

/// The case-folded character a Windows-1252 byte stands for.
char16_t FoldedWindows1252Char(char byte);

/// Decodes Windows-1252 bytes; every byte value maps to one character.
QString DecodeWindows1252(QByteArrayView bytes);

/// Position of the first character Windows-1252 cannot hold, or -1.
qsizetype FindUnencodable(QStringView text);

/// Appends the Windows-1252 bytes of text to out; false, with out unchanged,
/// when text holds a character that has no byte (see FindUnencodable).
[[nodiscard]] bool AppendWindows1252(QStringView text, QByteArray &out);

/// A character's code as it is named in messages: "U+00E9".
QString CodePointName(char32_t code);
