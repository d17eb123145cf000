#pragma once

#include "wordforms/wordfinder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <future>
#include <memory>
#include <optional>
#include <string>

class Hunspell;

// Whether a word is spelt as a word of its language, by the Hunspell
// dictionary the system has for it. A word that is one is never given a
// look-alike head word as its answer: it is missing, not misspelt.
class WordCheck
{
public:
    /// Reads the dictionary from affixFile and wordsFile; a check that
    /// could not read them knows no words.
    WordCheck(const QString &affixFile, const QString &wordsFile);
    ~WordCheck();
    WordCheck(WordCheck &&) noexcept;
    WordCheck &operator=(WordCheck &&) noexcept;

    /// The system's dictionary for language, from the folder Debian's
    /// hunspell-en-us and hunspell-id install into.
    static WordCheck installed(Language language);
    /// The files installed() reads for language, without the extension.
    static QString installedPath(Language language);

    /// Whether the dictionary was read: without it, no word is known.
    bool isLoaded() const { return hunspell != nullptr; }
    /// Whether word is a word of the language, as a text spells it (a
    /// capital at the start of a sentence is fine).
    bool isWord(QStringView word) const;
    /// The words of the language a misspelt word may be meant as, likeliest
    /// first: single words in lower case, at most limit. Slow, tens of
    /// milliseconds, and one thread's at a time: another waits its turn.
    QStringList corrections(QStringView word, qsizetype limit) const;

private:
    std::optional<std::string> encoded(QStringView word) const;

    std::unique_ptr<Hunspell> hunspell;
    // The dictionary's own encoding: Latin-1, else UTF-8.
    bool latin1 = false;
};

/// The checks of both languages.
struct WordChecks
{
    WordCheck english;
    WordCheck indonesian;

    const WordCheck &of(Language language) const { return language == Language::English ? english : indonesian; }
};

/// Reads the system's checks of both languages on a thread of their own: a
/// fifth of a second that no keystroke need wait for.
std::shared_future<WordChecks> ReadInstalledWordChecks();
