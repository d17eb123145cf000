#include "wordforms/lookupword.h"

#include "store/linetable.h"
#include "wordforms/editdistance.h"
#include "wordforms/englishforms.h"
#include "wordforms/indonesianforms.h"
#include "wordforms/irregularforms.h"
#include "wordforms/relatedwords.h"
#include "wordforms/spelling.h"
#include "wordforms/wordcheck.h"

#include <algorithm>
#include <optional>

namespace {

// The text without the punctuation around it, its letter case kept: a
// capital tells a name from a word.
QStringView withoutPunctuation(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && !text[first].isLetterOrNumber())
        ++first;
    while (end > first && !text[end - 1].isLetterOrNumber())
        --end;
    return text.sliced(first, end - first);
}

bool isWordOf(const WordCheck &words, QStringView text)
{
    const QStringView word = withoutPunctuation(text);
    return words.isWord(word) || words.isWord(word.toString().toLower());
}

// The word and the base forms the related words know it by: WordNet and
// the thesaurus list base forms only ("warned" is under warn).
QStringList knownForms(const SearchedDictionary &dictionary, const QString &word)
{
    QStringList forms {word};
    const RelatedWords &related = *dictionary.related;
    const IsHeadWord isKnown = [&related](QStringView form) { return related.knows(form); };
    const QList<BaseForm> bases = dictionary.language == Language::English
        ? EnglishBaseForms(word, dictionary.irregular, isKnown)
        : IndonesianBaseForms(word, isKnown);
    for (const BaseForm &base : bases)
        forms.append(base.word);
    return forms;
}

// The head words among words, or, for those that are none, their base
// forms, each once, at most limit.
QList<Offer> headWordsAmong(const SearchedDictionary &dictionary, const QStringList &words, qsizetype limit,
                            bool withBaseForms)
{
    QList<Offer> offers;
    for (const QString &word : words) {
        if (offers.size() >= limit)
            break;
        const qsizetype position = dictionary.table.findExact(word);
        if (position >= 0) {
            if (std::none_of(offers.cbegin(), offers.cend(),
                             [position](const Offer &o) { return o.position == position; }))
                offers.append({position, dictionary.table.headWord(position), QString()});
            continue;
        }
        if (!withBaseForms)
            continue;
        const Finding finding = FindBaseForms(dictionary.table, dictionary.language, word, dictionary.irregular);
        if (!finding.baseForms.isEmpty() && std::none_of(offers.cbegin(), offers.cend(), [&finding](const Offer &o) {
                return o.position == finding.baseForms.first().position;
            }))
            offers.append({finding.baseForms.first().position, finding.baseForms.first().headWord, QString()});
    }
    return offers;
}

// As the answer, a spelling must be the language's own correction or one
// slip away: two slips more often make another word ("digelar" is no
// "dilela"). Either is still offered.
std::optional<Offer> spellingAnswer(const SearchedDictionary &dictionary, const QString &word)
{
    if (const QList<Offer> corrected = CorrectedOffers(dictionary, word, 1); !corrected.isEmpty())
        return corrected.first();
    const QList<qsizetype> near = SpellingSuggestions(dictionary.table, word, 1);
    if (near.isEmpty() || SpellingCost(dictionary.table, word, near.first()) > FullEditCost)
        return std::nullopt;
    return Offer {near.first(), dictionary.table.headWord(near.first()), QString()};
}

bool isCompound(QStringView word)
{
    const qsizetype hyphen = word.indexOf(u'-');
    return hyphen > 0 && hyphen + 1 < word.size();
}

void addOnce(QList<Offer> &offers, const Offer &offer)
{
    if (std::none_of(offers.cbegin(), offers.cend(), [&offer](const Offer &o) { return o.position == offer.position; }))
        offers.append(offer);
}

// How many of the language's corrections are followed to head words: the
// likeliest are enough, and each costs a search for base forms.
constexpr qsizetype CorrectionsFollowed = 5;

} // namespace

bool IsMisspelt(QStringView text, const WordCheck &shown, const WordCheck *other)
{
    if (isCompound(TextWord(text)))
        return false;
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(),
                       [&](QStringView word) { return !isWordOf(shown, word) && !(other && isWordOf(*other, word)); });
}

bool HasCapital(QStringView text)
{
    const QStringView word = withoutPunctuation(text);
    return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isUpper(); });
}

LookedUp LookUpWord(const SearchedDictionary &shown, const SearchedDictionary *other, QStringView text)
{
    if (TextWord(text).isEmpty())
        return {};
    const Finding inShown = FindBaseForms(shown.table, shown.language, text, shown.irregular);
    const Finding inOther = other ? FindBaseForms(other->table, other->language, text, other->irregular) : Finding();
    using How = LookedUp::How;
    // Each step asks shown and then other, and the first to answer is the
    // answer.
    const auto firstOf = [&](How how, const auto &offersIn) -> std::optional<LookedUp> {
        for (const auto &[dictionary, inOtherDictionary] : {std::pair {&shown, false}, std::pair {other, true}}) {
            if (!dictionary)
                continue;
            if (const std::optional<Offer> offer = offersIn(*dictionary, inOtherDictionary ? inOther : inShown))
                return LookedUp {how, *offer, inOtherDictionary};
        }
        return std::nullopt;
    };
    const auto first = [](const QList<Offer> &offers) {
        return offers.isEmpty() ? std::nullopt : std::optional(offers.first());
    };
    std::optional<LookedUp> found = firstOf(How::HeadWord, [](const SearchedDictionary &d, const Finding &f) {
        return f.exact < 0 ? std::nullopt : std::optional(Offer {f.exact, d.table.headWord(f.exact), {}});
    });
    if (!found)
        found =
            firstOf(How::BaseForm, [&](const SearchedDictionary &, const Finding &f) { return first(f.baseForms); });
    if (!found) {
        found = firstOf(How::RelatedForm, [&](const SearchedDictionary &d, const Finding &) {
            return first(RelatedFormOffers(d, text, 1));
        });
    }
    if (!found && !HasCapital(text) && IsMisspelt(text, shown.words, other ? &other->words : nullptr)) {
        found = firstOf(How::Spelling,
                        [&](const SearchedDictionary &d, const Finding &f) { return spellingAnswer(d, f.word); });
    }
    return found.value_or(LookedUp());
}

QList<Offer> RelatedFormOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit)
{
    const QString word = TextWord(text);
    if (!dictionary.related || word.isEmpty())
        return {};
    QStringList related;
    for (const QString &form : knownForms(dictionary, word))
        related += dictionary.related->sameRootAs(form);
    return headWordsAmong(dictionary, related, limit, true);
}

QList<Offer> SameMeaningOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit)
{
    const QString word = TextWord(text);
    if (!dictionary.related || word.isEmpty())
        return {};
    QStringList same;
    for (const QString &form : knownForms(dictionary, word))
        same += dictionary.related->sameMeaningAs(form);
    // A word of the same meaning is offered as it is: its base form may mean
    // something else.
    return headWordsAmong(dictionary, same, limit, false);
}

QList<Offer> PhrasesBeginningWith(const LineTable &table, QStringView text, qsizetype limit)
{
    const QString word = TextWord(text);
    QList<Offer> phrases;
    if (word.isEmpty())
        return phrases;
    const QString start = word + u' ';
    for (qsizetype position = table.findPrefix(start); position >= 0 && position < table.size(); ++position) {
        const QString headWord = table.headWord(position);
        if (phrases.size() >= limit || !headWord.startsWith(start, Qt::CaseInsensitive))
            break;
        phrases.append({position, headWord, QString()});
    }
    return phrases;
}

QList<Offer> CorrectedOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit)
{
    QList<Offer> offers;
    for (const QString &corrected : dictionary.words.corrections(TextWord(text), CorrectionsFollowed)) {
        if (offers.size() >= limit)
            break;
        const Finding finding = FindBaseForms(dictionary.table, dictionary.language, corrected, dictionary.irregular);
        if (finding.exact >= 0)
            addOnce(offers, {finding.exact, dictionary.table.headWord(finding.exact), QString()});
        // A word split in two ("digelar" → di gelar, di-gelar) is no form
        // of its first half.
        else if (!finding.baseForms.isEmpty() && !corrected.contains(u' ') && !corrected.contains(u'-'))
            addOnce(offers, finding.baseForms.first());
    }
    return offers;
}

QList<Offer> WithPositions(QList<Offer> offers, const LineTable &table, const QList<qsizetype> &positions,
                           qsizetype limit)
{
    for (const qsizetype position : positions) {
        if (offers.size() >= limit)
            break;
        addOnce(offers, {position, table.headWord(position), QString()});
    }
    return offers.first(qMin(limit, offers.size()));
}

QList<Offer> MisspeltOffers(const SearchedDictionary &dictionary, QStringView text, qsizetype limit,
                            const std::atomic<bool> *stop)
{
    const QString word = TextWord(text);
    if (word.isEmpty() || limit <= 0)
        return {};
    QList<Offer> corrected = CorrectedOffers(dictionary, word, limit);
    if (stop && *stop)
        return corrected;
    // One more than still wanted, since one may be offered already.
    return WithPositions(corrected, dictionary.table,
                         SpellingSuggestions(dictionary.table, word, limit + corrected.size(), stop), limit);
}

QList<Offer> IrregularBasesBeside(const LineTable &table, const IrregularForms &irregular, QStringView text)
{
    return IrregularBasesBeside(QuestionsOf(table), irregular, text);
}

QList<Offer> IrregularBasesBeside(const HeadWordQuestions &table, const IrregularForms &irregular, QStringView text)
{
    QList<Offer> bases;
    const QString word = TextWord(text);
    for (const QString &base : irregular.baseFormsOf(word)) {
        const qsizetype position = table.findExact(base);
        if (position >= 0 && base != word && std::none_of(bases.cbegin(), bases.cend(), [position](const Offer &o) {
                return o.position == position;
            }))
            bases.append(Offer {position, table.headWord(position), QString()});
    }
    return bases;
}

QList<Offer> SuggestionsFor(const SearchedDictionary &dictionary, const WordCheck *otherWords, QStringView text,
                            qsizetype limit)
{
    const Finding finding = FindBaseForms(dictionary.table, dictionary.language, text, dictionary.irregular);
    QList<Offer> offers;
    const auto add = [&](const QList<Offer> &more) {
        for (const Offer &offer : more) {
            if (offers.size() < limit && offer.position != finding.exact)
                addOnce(offers, offer);
        }
    };
    if (finding.exact >= 0) {
        add(IrregularBasesBeside(dictionary.table, dictionary.irregular, text));
        add(PhrasesBeginningWith(dictionary.table, text, limit));
        return offers;
    }
    add(finding.baseForms);
    add(RelatedFormOffers(dictionary, text, limit));
    if (IsMisspelt(text, dictionary.words, otherWords)) {
        add(MisspeltOffers(dictionary, text, limit));
    } else {
        add(PhrasesBeginningWith(dictionary.table, text, limit));
        add(SameMeaningOffers(dictionary, text, limit));
    }
    return offers;
}

QString FirstWord(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed[end].isSpace())
        ++end;
    return TextWord(trimmed.first(end));
}
