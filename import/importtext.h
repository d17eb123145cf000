#pragma once

#include "import/windows1252text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

/// What the import makes of an entry's head word.
enum class ImportWord {
    Kept,
    Empty, // nothing left once simplified: the entry is left out
    Unrepresentable, // Windows-1252 cannot hold it: left out and counted
};

/// Appends word as the import writes it, ImportHeadWord's form in
/// Windows-1252, to out when Kept; out is unchanged otherwise.
ImportWord AppendImportWord(const QString &word, QByteArray &out);

/// Appends meaning as the import writes it to out: the characters
/// Windows-1252 lacks given close forms or dropped, as changes counts them,
/// and simplified.
void AppendImportMeaning(const QString &meaning, QByteArray &out, Windows1252Changes &changes);

/// AppendImportMeaning for meanings held as UTF-8 that IsUtf8 takes; what
/// becomes of each character past U+00FF is worked out once.
class ImportMeaningWriter
{
public:
    void append(QByteArrayView utf8, QByteArray &out, Windows1252Changes &changes);

private:
    const Windows1252Form &formOf(char32_t c);

    QHash<char32_t, Windows1252Form> forms;
};
