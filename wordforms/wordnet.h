#pragma once

#include "relatedwords.h"

#include <QString>

// WordNet's database files as Debian's wordnet-base installs them: an index
// per part of speech, sorted, naming the synsets of each word, and a data
// file per part of speech whose lines, at those byte offsets, list a
// synset's words and its pointers to others.
class WordNet : public RelatedWords
{
public:
    /// Files are read at each question, a few small reads each: nothing is
    /// held in memory.
    explicit WordNet(const QString &folder);

    bool knows(QStringView word) const override;
    QStringList sameMeaningAs(QStringView word) const override;
    QStringList sameRootAs(QStringView word) const override;

private:
    QString folder;
};
