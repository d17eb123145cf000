#pragma once

#include "entrylines.h"
#include "prepareimport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// An entry as a source gives it: the head word (as written, or as a head
// word already), the meaning as one line for a reader (before the
// Windows-1252 step) and, when asked for, the translations it names, which
// --reverse turns into head words.
struct SourceEntry
{
    QString word;
    QString meaning;
    QStringList translations;
};

/// What a source gives, in source order. A reader may make the lines of
/// plain records itself (head words as ImportHeadWord makes them, their
/// bytes in ascending ordinal order, none twice in the source; meanings as
/// the import writes them); the other entries go between them, entries[i]
/// after the first linesBefore[i] lines.
struct SourceEntries
{
    QList<SourceEntry> entries;
    EntryLines lines;
    QList<qsizetype> linesBefore; // empty when lines is
};

using SourceRead = std::variant<SourceEntries, ImportError, ImportCancelled>;
