#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// What a piece of plain text is in an entry.
enum class PlainText {
    HeadWord, // lower-cased
    Meaning, // its commas must join translations as they are
};

/// Appends the Windows-1252 bytes of utf8 to out when the text is plain, so
/// that the import would take it unchanged but for a head word's case:
/// printable ASCII and Latin-1 letters and signs, no white space but single
/// spaces between words, and for a meaning no brackets or semicolons; its
/// translations between commas are joined as the general way joins them.
/// False, with out unchanged, for any other text, which takes the general way.
bool AppendPlainText(QByteArrayView utf8, PlainText kind, QByteArray &out);
