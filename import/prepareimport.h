#pragma once

#include "import/sourceinfo.h"
#include "store/failure.h"
#include "store/linebatch.h"
#include "store/progress.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/// The sources read and converted, nothing written yet.
struct PreparedImport
{
    // Source order, one per head word (case ignored), each word lower-cased;
    // neither text has a TAB, CR or LF.
    LineBatch entries;
    qsizetype duplicates = 0; // later entries whose head word came before
    qsizetype unrepresentableEntries = 0; // head words Windows-1252 cannot hold, left out
    qsizetype droppedCharacters = 0; // characters taken out of meanings
    // The head words of the entries whose meanings were given close forms
    // for characters Windows-1252 lacks.
    QSet<QByteArray> closeFormWords;
    // What each source says of itself, in order; with reverse, its languages
    // swapped, as the prepared entries translate.
    QList<SourceInfo> sources;
};

/// Reads every source (a dictd .index, a StarDict .ifo, a UTF-8 .tsv or a
/// .kvx) in the order given. With reverse, each translation becomes a head
/// word whose meaning lists the source head words it came from. A source that
/// cannot be read fails as BadInput, naming the file of it concerned and what
/// is wrong; a progress callback that answers false fails as Cancelled.
Result<PreparedImport> PrepareImport(const QStringList &sources, bool reverse, const Progress &progress = {});
