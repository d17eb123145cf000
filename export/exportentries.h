#pragma once

#include "failure.h"
#include "linetable.h"

#include <QByteArray>
#include <QList>

#include <functional>

/// One entry as the exports write it: UTF-8, its meaning's TABs made line
/// breaks, as the program shows them on lines of their own.
struct ExportEntry
{
    QByteArray word;
    QByteArray meaning;
};

/// The table's entries in file order, converted from Windows-1252; lines
/// whose head word is empty are left out, as no format can look them up.
/// progress hears of the lines done out of all now and then; false cancels.
Result<QList<ExportEntry>> ExportEntries(const LineTable &table,
                                         const std::function<bool(qint64 done, qint64 total)> &progress = {});

/// StarDict's order: ASCII letters compared without case, byte by byte, then
/// exact bytes to break ties.
bool StarDictOrder(const QByteArray &a, const QByteArray &b);

/// What the dictd server compares of a word in a database marked
/// all-characters: every character, case folded. Ties go by exact bytes.
QByteArray DictdFolded(const QByteArray &word);

/// The meaning with each of its senses, the parts between "; " outside
/// brackets, on a line of its own: readers show them apart, and the
/// program's import reads the first line as translations and the others as
/// senses, as the program wrote them.
QByteArray SensesOnLines(const QByteArray &meaning);
