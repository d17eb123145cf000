#pragma once

#include "wordforms/baseform.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class IrregularForms;
class LineTable;

/// The language of a dictionary's head words, which decides how a word's
/// base forms are found.
enum class Language { English, Indonesian };

/// A head word offered for a word as it stands in a text.
struct Offer
{
    qsizetype position = -1;
    /// As the dictionary spells it.
    QString headWord;
    /// How the word is built on it ("mem- · baca · -kan"); empty when the
    /// word is the head word itself, an irregular form or a misspelling.
    QString parts;

    bool operator==(const Offer &) const = default;
};

/// What the open dictionary tells of a search text at once.
struct Finding
{
    /// The text's word: spaces and punctuation around it gone, in lower case.
    QString word;
    /// The head word equal to the text, letter case ignored; -1 when none.
    qsizetype exact = -1;
    /// The first head word that begins with the text; -1 when none.
    qsizetype prefix = -1;
    /// The head words the word is built on, best first, each once. The
    /// word's own head word comes first when only punctuation kept the text
    /// from being one ("rumah," offers "rumah").
    QList<Offer> baseForms;
};

/// The word a search text holds, as base forms are looked for.
QString TextWord(QStringView text);

/// What finding a word asks of a dictionary's head words, each letter case
/// ignored: the position of the one equal to a word, of the first beginning
/// with it (-1 when none), and the head word at a position.
struct HeadWordQuestions
{
    std::function<qsizetype(QStringView)> findExact;
    std::function<qsizetype(QStringView)> findPrefix;
    std::function<QString(qsizetype)> headWord;
};

/// A table's answers to them.
HeadWordQuestions QuestionsOf(const LineTable &table);

Finding FindBaseForms(const HeadWordQuestions &headWords, Language language, QStringView text,
                      const IrregularForms &irregular);
Finding FindBaseForms(const LineTable &table, Language language, QStringView text, const IrregularForms &irregular);
