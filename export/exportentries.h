#pragma once

#include "store/failure.h"
#include "store/linetable.h"
#include "store/progress.h"

#include <QByteArray>
#include <QList>

/// One entry as the exports write it: UTF-8, its meaning's senses on lines of
/// their own, each TAB and each "; " outside brackets made a line break.
struct ExportEntry
{
    QByteArray word;
    QByteArray meaning;
};

/// The table's entries in file order, converted from Windows-1252; lines
/// whose head word is empty are left out, as no format can look them up.
/// progress hears of the lines done out of all now and then; false cancels.
Result<QList<ExportEntry>> ExportEntries(const LineTable &table, const Progress &progress = {});

/// An ASCII capital as its small letter; any other byte as it is. StarDict
/// folds no other letters.
inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

/// StarDict's order: ASCII letters compared without case, byte by byte, then
/// exact bytes to break ties.
bool StarDictOrder(QByteArrayView a, QByteArrayView b);

/// The first eight bytes of word, ASCII letters folded, as one number: two
/// words whose numbers differ are in StarDict's order as their numbers are.
/// Millions of words sort faster on it.
quint64 StarDictKey(QByteArrayView word);

/// What the dictd server compares of a word in a database marked
/// all-characters: every character, case folded. Ties go by exact bytes.
QByteArray DictdFolded(const QByteArray &word);
