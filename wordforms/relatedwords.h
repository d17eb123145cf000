#pragma once

#include "wordforms/wordfinder.h"

#include <QStringList>
#include <QStringView>

#include <memory>

// Words a word is related to by the language data the system has: those of
// the same meaning, and those made from the same root. Either may be offered
// beside a word, never passed off as the word itself.
class RelatedWords
{
public:
    virtual ~RelatedWords() = default;

    /// Whether word is one the data has anything on: a base form it
    /// lists, not an inflected one.
    virtual bool knows(QStringView word) const = 0;
    /// Words of the same meaning as word, its commonest sense first, each
    /// once, word itself not among them.
    virtual QStringList sameMeaningAs(QStringView word) const = 0;
    /// The words word is made from: for an adjective or adverb, the nouns it
    /// pertains to or is made with ("technological" → technology, "evident"
    /// → evidence); for a noun or verb, the shorter word it is built on
    /// ("leader" → lead, "presidency" → president), never a longer one that
    /// names another thing ("develop" is not "development").
    virtual QStringList sameRootAs(QStringView word) const = 0;
};

/// The related words of language that the system has: WordNet for English,
/// the thesaurus of Debian's mythes-id for Indonesian. Without the data,
/// one that knows none.
std::unique_ptr<RelatedWords> InstalledRelatedWords(Language language);
/// The file InstalledRelatedWords reads first for language.
QString InstalledRelatedWordsFile(Language language);
