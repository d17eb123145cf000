#pragma once

#include "exportdictionary.h"
#include "exportentries.h"

#include <stop_token>

struct SynonymFile
{
    QByteArray bytes;
    qsizetype count = 0;
};

/// StarDict's .syn: each form a text shows a head word in, from the base-form
/// lookup's language, that is not a head word itself, with the number of
/// the head word's entry in the .idx; in the .idx's order. order lists the
/// entries in that order. path names the file in failures; a stop requested
/// cancels it.
Result<SynonymFile> StarDictSynonyms(const QList<ExportEntry> &entries, const QList<qsizetype> &order,
                                     const ExportOptions &options, const QString &path, std::stop_token stop);
