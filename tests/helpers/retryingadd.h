#pragma once

#include "store/dictionaryfile.h"

/// Adds word TAB meaning as a window does: the change, then a read of the
/// file. A refused change (another program changed the file, or held its lock
/// too long) is repeated after that read, up to a bound; retries counts them.
/// The status is that of the last change, or of a read that failed.
inline Result<qsizetype> AddRetrying(DictionaryFile &dictionary, const QString &word, const QString &meaning,
                                     int &retries)
{
    constexpr int MaxAttempts = 100;
    Result<qsizetype> change;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        change = dictionary.InsertEntry(word, meaning);
        if (const Result<> read = dictionary.ReadDictionaryFile(dictionary.path()); !read.has_value())
            return std::unexpected(read.error());
        if (change.has_value())
            break;
        ++retries;
    }
    return change;
}
