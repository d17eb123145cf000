#pragma once

#include "relatedwords.h"

#include <QHash>
#include <QString>

// A thesaurus in the index-and-data format of the office suites' thesauri:
// the index lists each word with the offset of its entry in the data file;
// an entry is the word and its count of senses, then one line per sense, a
// part of speech in brackets and the words of that sense.
class Thesaurus : public RelatedWords
{
public:
    /// Reads the index now and the data at each question; files that cannot
    /// be read give a thesaurus that knows no word.
    Thesaurus(const QString &indexFile, const QString &dataFile);

    bool knows(QStringView word) const override;
    QStringList sameMeaningAs(QStringView word) const override;
    /// A thesaurus holds no roots.
    QStringList sameRootAs(QStringView) const override { return {}; }

private:
    QString dataFile;
    bool latin1 = false;
    QHash<QString, qint64> offsets;
};
