#pragma once

#include "dictionary.h"

/// Adds word TAB meaning as a window does: the change, then a read of the
/// file. A refused change (another program changed the file, or held its lock
/// too long) is repeated after that read, up to a bound; retries counts them.
/// The status is that of the last change, or of a read that failed.
inline StoreStatus AddRetrying(const QString &word, const QString &meaning, int &retries)
{
    constexpr int MaxAttempts = 100;
    StoreStatus change;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        change = InsertEntry(word, meaning);
        if (const StoreStatus read = ReadDictionaryFile(DictPath); !read.ok())
            return read;
        if (change.ok())
            break;
        ++retries;
    }
    return change;
}
