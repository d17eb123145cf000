#pragma once

#include "export/exportdictionary.h"
#include "export/exportentries.h"

#include <stop_token>
#include <vector>

/// A form of a head word, its bytes in FoundForms::text; entry is the head
/// word's place among the entries, its StarDict key there to sort on.
struct FoundForm
{
    quint64 key;
    quint32 offset;
    quint32 size;
    quint32 entry;
};

struct FoundForms
{
    QByteArray text;
    std::vector<FoundForm> forms;
};

/// Each form a text shows a head word of entries in, from the base-form
/// lookup's language, that is not a head word itself. path names the .syn in
/// failures; a stop requested cancels it.
Result<FoundForms> FindForms(const QList<ExportEntry> &entries, const ExportOptions &options, const QString &path,
                             const std::stop_token &stop);

struct SynonymFile
{
    QByteArray bytes;
    qsizetype count = 0;
};

/// StarDict's .syn of found, in the .idx's order, each form with the number
/// of its head word's entry in the .idx: position[entry].
SynonymFile StarDictSynonyms(FoundForms found, const QList<qsizetype> &position);
