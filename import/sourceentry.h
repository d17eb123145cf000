#pragma once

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

using SourceRead = std::variant<QList<SourceEntry>, ImportError, ImportCancelled>;
