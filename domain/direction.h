#pragma once

#include "wordforms/wordfinder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Which way a dictionary translates: English to Indonesian or Indonesian to
// English. Everything that names a direction asks it here: its code, its
// file, its languages.
class Direction
{
public:
    static const Direction EnglishIndonesian;
    static const Direction IndonesianEnglish;
    /// Both, English-Indonesian first, as the menu lists them.
    static const std::array<Direction, 2> All;

    /// The direction of a code ("en-id", "id-en"); none for any other text.
    static std::optional<Direction> fromCode(QStringView code);
    /// The direction whose head words are in language.
    static Direction ofHeadWords(Language language);
    /// The codes, for a usage message: "en-id|id-en".
    static QString codes();

    /// "en-id" or "id-en": the command line's word for it, and the key of
    /// its history and kept words.
    QString code() const;
    /// The dictionary file of the direction: "en-id.kvx".
    QString fileName() const;
    Language headWords() const { return headWordLanguage; }
    Language meanings() const;
    /// The ISO 639-3 codes of the head words' and the meanings' languages:
    /// "eng" and "ind".
    QByteArray headWordsIso() const;
    QByteArray meaningsIso() const;
    Direction other() const;

    bool operator==(const Direction &) const = default;

private:
    explicit constexpr Direction(Language headWords)
        : headWordLanguage(headWords)
    { }

    Language headWordLanguage;
};
