#pragma once

#include "wordforms/relatedwords.h"

#include <QString>

#include <memory>
#include <mutex>

// WordNet's database files as Debian's wordnet-base installs them: an index
// per part of speech, sorted, naming the synsets of each word, and a data
// file per part of speech whose lines, at those byte offsets, list a
// synset's words and its pointers to others.
class WordNet : public RelatedWords
{
public:
    /// Files are opened at the first question and read at each, a few small
    /// reads each: nothing else is held in memory. One thread reads at a
    /// time.
    explicit WordNet(const QString &folder);
    ~WordNet() override;

    bool knows(QStringView word) const override;
    QStringList sameMeaningAs(QStringView word) const override;
    QStringList sameRootAs(QStringView word) const override;

    class Database;

private:
    std::unique_ptr<Database> database;
    mutable std::mutex reading;
};
