#include "lookupword.h"

#include "linetable.h"
#include "spelling.h"
#include "wordcheck.h"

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
        if (const QList<qsizetype> spelt = SpellingSuggestions(dictionary->table, inShown.word, 1); !spelt.isEmpty())
            return reachedBy(LookedUp::How::Spelling, {spelt.first(), dictionary->table.headWord(spelt.first()), {}},
                             inOtherDictionary);
    }
    return {};
}

QList<Offer> SuggestionsFor(const SearchedDictionary &dictionary, const WordCheck *otherWords, QStringView text,
                            qsizetype limit)
{
    if (!IsMisspelt(text, dictionary.words, otherWords)) {
        const Finding finding = FindBaseForms(dictionary.table, dictionary.language, text, dictionary.irregular);
        if (finding.exact >= 0)
            return {};
        return finding.baseForms.first(qMin(limit, finding.baseForms.size()));
    }
    return Suggestions(dictionary.table, dictionary.language, text, dictionary.irregular, limit);
}

QString FirstWord(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed[end].isSpace())
        ++end;
    return TextWord(trimmed.first(end));
}
