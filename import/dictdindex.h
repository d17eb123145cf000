#pragma once

#include "import/sourcefiles.h"
#include "store/failure.h"
#include "store/progress.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

/// A record of a dictd dictionary: its word as the index names it, and its
/// text, both UTF-8 that IsUtf8 takes.
struct DictdRecord
{
    QByteArrayView word;
    QByteArrayView text;
};

/// The records of a dictd .index, in its order, and what dictd's own entries
/// say of the dictionary.
struct DictdIndex
{
    QList<DictdRecord> records;
    QString shortName;
    QString about;
};

/// Reads index, a dictd .index, against data, its .dict unpacked; the
/// records point into both. A line that is not UTF-8, not a word, an offset
/// and a length between TABs, or points past the data, or a record's text
/// that is not UTF-8, fails as Damaged, naming its file. Progress is called
/// with the lines read; false cancels.
Result<DictdIndex> ReadDictdIndex(const SourceFile &index, const SourceFile &data, const Progress &progress);
