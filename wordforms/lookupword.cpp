#include "lookupword.h"

#include "irregularforms.h"
#include "linetable.h"
#include "spelling.h"
#include "wordcheck.h"

#include <algorithm>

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

LookedUp reachedBy(LookedUp::How how, const Offer &offer, bool inOther)
{
    return {how, offer, inOther};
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
    return !isWordOf(shown, text) && !(other && isWordOf(*other, text));
}

LookedUp LookUpWord(const SearchedDictionary &shown, const SearchedDictionary *other, QStringView text)
{
    const Finding inShown = FindBaseForms(shown.table, shown.language, text, shown.irregular);
    const Finding inOther = other ? FindBaseForms(other->table, other->language, text, other->irregular) : Finding();
    if (inShown.exact >= 0)
        return reachedBy(LookedUp::How::HeadWord, {inShown.exact, shown.table.headWord(inShown.exact), {}}, false);
    if (other && inOther.exact >= 0)
        return reachedBy(LookedUp::How::HeadWord, {inOther.exact, other->table.headWord(inOther.exact), {}}, true);
    if (!inShown.baseForms.isEmpty())
        return reachedBy(LookedUp::How::BaseForm, inShown.baseForms.first(), false);
    if (other && !inOther.baseForms.isEmpty())
        return reachedBy(LookedUp::How::BaseForm, inOther.baseForms.first(), true);
    if (inShown.word.isEmpty() || !IsMisspelt(text, shown.words, other ? &other->words : nullptr))
        return {};
    for (const auto &[dictionary, inOtherDictionary] : {std::pair {&shown, false}, std::pair {other, true}}) {
        if (!dictionary)
            continue;
        if (const QList<Offer> spelt = MisspeltOffers(*dictionary, text, 1); !spelt.isEmpty())
            return reachedBy(LookedUp::How::Spelling, spelt.first(), inOtherDictionary);
    }
    return {};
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
        else if (!finding.baseForms.isEmpty())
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
    const QList<Offer> corrected = CorrectedOffers(dictionary, word, limit);
    if (stop && *stop)
        return corrected;
    // One more than still wanted, since one may be offered already.
    return WithPositions(corrected, dictionary.table,
                         SpellingSuggestions(dictionary.table, word, limit + corrected.size(), stop), limit);
}

QList<Offer> IrregularBasesBeside(const LineTable &table, const IrregularForms &irregular, QStringView text)
{
    QList<Offer> bases;
    const QString word = TextWord(text);
    for (const QString &base : irregular.baseFormsOf(word)) {
        const qsizetype position = table.findExact(base);
        if (position >= 0 && base != word
            && std::none_of(bases.cbegin(), bases.cend(), [position](const Offer &o) { return o.position == position; }))
            bases.append(Offer {position, table.headWord(position), QString()});
    }
    return bases;
}

QList<Offer> SuggestionsFor(const SearchedDictionary &dictionary, const WordCheck *otherWords, QStringView text,
                            qsizetype limit)
{
    const Finding finding = FindBaseForms(dictionary.table, dictionary.language, text, dictionary.irregular);
    if (finding.exact >= 0) {
        const QList<Offer> bases = IrregularBasesBeside(dictionary.table, dictionary.irregular, text);
        return bases.first(qMin(limit, bases.size()));
    }
    QList<Offer> offers = finding.baseForms.first(qMin(limit, finding.baseForms.size()));
    if (!IsMisspelt(text, dictionary.words, otherWords))
        return offers;
    for (const Offer &offer : MisspeltOffers(dictionary, text, limit)) {
        if (offers.size() == limit)
            break;
        addOnce(offers, offer);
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
