#pragma once

#include "import/sourcecontent.h"

/// How the bytes of a text source are written.
enum class TextEncoding {
    Utf8, // a .tsv file
    Windows1252, // a .kvx file, this program's own
};

/// A file of word TAB meaning lines; a line without a TAB is an error. A
/// .tsv's fields may be quoted as store/tsvcodec.h quotes them, a .kvx's
/// never are. withTranslations: each entry lists its translations too.
Result<SourceEntries> ReadTextSource(const QString &path, TextEncoding encoding, bool withTranslations,
                                     const Progress &progress);
