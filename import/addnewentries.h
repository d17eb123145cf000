#pragma once

#include "import/prepareimport.h"
#include "store/dictionaryfile.h"

#include <QList>
#include <QString>

/// What an import adds to a dictionary, and what it leaves out.
struct NewEntries
{
    LineBatch entries; // in source order
    qsizetype skippedExisting = 0; // head words the dictionary already has
    qsizetype unrepresentable = 0; // head words Windows-1252 cannot hold
    qsizetype closeForms = 0; // entries added whose meanings were given close forms
};

/// The prepared entries whose head words are not in table, letter case
/// ignored: the lines already there win.
NewEntries SelectNewEntries(const PreparedImport &prepared, const LineTable &table);

/// Adds to file, in one write, the prepared entries whose head words it
/// lacks; says what was written and left out.
Result<NewEntries> AddNewEntries(DictionaryFile &file, const PreparedImport &prepared);

/// The one line that sums an import up, e.g. "added 9812, skipped 3
/// existing, 41 entries not representable in Windows-1252, 462 meanings
/// changed to close forms".
QString ImportSummary(const NewEntries &added);
