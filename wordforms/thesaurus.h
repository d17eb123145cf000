#pragma once

#include "wordforms/relatedwords.h"
#include "wordforms/sortedlines.h"

#include <QString>

#include <optional>

// A thesaurus in the index-and-data format of the office suites' thesauri:
// the index, after the data's encoding and a count, lists each word with the
// offset of its entry in the data file, sorted by their bytes; an entry is
// the word and its count of senses, then one line per sense, a part of
// speech in brackets and the words of that sense.
class Thesaurus : public RelatedWords
{
public:
    /// Files that cannot be read give a thesaurus that knows no word.
    Thesaurus(const QString &indexFile, const QString &dataFile);

    bool knows(QStringView word) const override;
    QStringList sameMeaningAs(QStringView word) const override;
    /// A thesaurus holds no roots.
    QStringList sameRootAs(QStringView) const override { return {}; }

private:
    std::optional<qint64> offsetOf(QStringView word) const;
    QString decoded(QByteArrayView bytes) const;

    MappedFile index;
    MappedFile data;
    bool latin1 = false;
    // Where the index's words begin, after its two lines of header.
    qint64 wordsStart = 0;
};
