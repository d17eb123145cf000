#pragma once

#include "wordforms/wordfinder.h"

#include <QStringView>

#include <atomic>

class IrregularForms;
class LineTable;
class RelatedWords;
class WordCheck;

/// A dictionary a look-up searches: its table, the language of its head
/// words, and what tells that language's forms and words.
struct SearchedDictionary
{
    const LineTable &table;
    Language language;
    const IrregularForms &irregular;
    const WordCheck &words;
    /// Words of the same root or meaning; none are offered without it.
    const RelatedWords *related = nullptr;
};

/// The entry a word reaches and how it got there.
struct LookedUp
{
    enum class How { Nothing, HeadWord, BaseForm, RelatedForm, Spelling };

    How how = How::Nothing;
    /// The head word reached; its position is -1 when nothing was.
    Offer reached;
    /// Whether it was reached in the other dictionary, not the one shown.
    bool inOther = false;
};

/// Whether text is to be offered spellings: one of its words is a word of
/// neither language, as the text spells it or in lower case. A hyphenated
/// compound never is: its pieces are found or it is missing. A check with no
/// dictionary knows no word.
bool IsMisspelt(QStringView text, const WordCheck &shown, const WordCheck *other);

/// Whether a text's word has a capital letter: a word of neither language
/// written so is most likely a name ("Mulyani", "DPR"), and a spelling near
/// it is offered, never given as its entry.
bool HasCapital(QStringView text);

/// The entry a word as it stands in a text leads to, by the one rule every
/// way of looking up follows: the head word equal to it, else a head word it
/// is built on, else one made from its root, else, only for a word of
/// neither language in lower case, its closest spelling. Each step is tried in shown and
/// then in other, when given, before the next. A word of its language that
/// reaches nothing is missing: no look-alike is its answer.
LookedUp LookUpWord(const SearchedDictionary &shown, const SearchedDictionary *other, QStringView text);

/// The head words a misspelt text may be meant as, best first, each once,
/// at most limit: CorrectedOffers, then those within two edits of it. Gives
/// up, returning what it has, as soon as stop is set.
QList<Offer> MisspeltOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit,
                            const std::atomic<bool> *stop = nullptr);

/// The head words the language's corrections of a misspelt text are, or are
/// built on ("dirwat" → dirawat → rawat), best first, each once, at most
/// limit. Tens of milliseconds.
QList<Offer> CorrectedOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit);

/// offers, then the head words at positions not among them, at most limit.
QList<Offer> WithPositions(QList<Offer> offers, const LineTable &table, const QList<qsizetype> &positions,
                           qsizetype limit);

/// The head words made from the root of the word a text holds, or of the
/// base form the related words know it by ("evident" → evidence,
/// "technological" → technology), each once, at most limit.
QList<Offer> RelatedFormOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit);

/// The head words of the same meaning as the word a text holds, or as the
/// base form the related words know it by ("kasus" ≈ perkara, masalah), each
/// once, at most limit: offered beside a missing word, never as its entry.
QList<Offer> SameMeaningOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit);

/// The head words that are phrases beginning with the word a text holds
/// ("tanggung" → tanggung jawab), at most limit.
QList<Offer> PhrasesBeginningWith(const LineTable &table, QStringView text, qsizetype limit);

/// For a text that is a head word and also an irregular form of others
/// ("saw" of "see", "left" of "leave"), the head words of those others.
QList<Offer> IrregularBasesBeside(const HeadWordQuestions &headWords, const IrregularForms &irregular,
                                  QStringView text);
QList<Offer> IrregularBasesBeside(const LineTable &table, const IrregularForms &irregular, QStringView text);

/// The head words for a text in dictionary, best first, at most limit. For a
/// head word, the bases it is an irregular form of and the phrases beginning
/// with it. Otherwise its base forms and related forms, then, for a word of
/// neither language, head words within two edits, else the phrases
/// beginning with it and the words of the same meaning.
QList<Offer> SuggestionsFor(const SearchedDictionary &dictionary, const WordCheck *otherWords, QStringView text,
                            qsizetype limit);

/// The first whitespace-separated piece of a text, its punctuation trimmed as
/// TextWord trims it: what a look-up of a selected text looks for.
QString FirstWord(QStringView text);
