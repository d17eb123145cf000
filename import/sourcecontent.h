#pragma once

#include "import/prepareimport.h"
#include "import/sourceinfo.h"
#include "store/linebatch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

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

/// What a source gives, in source order. A reader may make the lines of its
/// records itself, as the import writes them (head words as
/// AppendImportWord makes them, none twice in the source, in any order);
/// its other entries come after them.
struct SourceEntries
{
    QList<SourceEntry> entries;
    LineBatch lines;
    qsizetype unrepresentable = 0; // records left out of lines, as AppendImportWord says
    // The lines whose meanings lost characters, in order, and how many.
    QList<std::pair<qsizetype, qsizetype>> dropped;
    // The lines whose meanings were given close forms, in order.
    QList<qsizetype> closeForms;
    SourceInfo info;
};
