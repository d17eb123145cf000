#include "wordforms/inflectedforms.h"

#include "wordforms/indonesianaffixes.h"
#include "wordforms/irregularforms.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool isVowel(QChar c)
{
    return QStringView(u"aeiou").contains(c);
}

bool isPlainWord(QStringView word)
{
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'a' && c <= u'z'; })
        && std::any_of(word.begin(), word.end(), [](QChar c) { return isVowel(c) || c == u'y'; });
}

qsizetype vowelGroups(QStringView word)
{
    qsizetype groups = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (isVowel(word[i]) && (i == 0 || !isVowel(word[i - 1])))
            ++groups;
    }
    return groups;
}

QString joined(QStringView a, QStringView b)
{
    return a.toString().append(b);
}

// English ---------------------------------------------------------------

// "stop" doubles its p before -ed and -ing; "visit", "rain" and "fix" do not.
bool doublesLastConsonant(QStringView word)
{
    const qsizetype n = word.size();
    return n >= 3 && vowelGroups(word) == 1 && !isVowel(word[n - 1]) && !QStringView(u"wxy").contains(word[n - 1])
        && isVowel(word[n - 2]) && !isVowel(word[n - 3]);
}

bool consonantThenY(QStringView word)
{
    return word.size() >= 2 && word.back() == u'y' && !isVowel(word[word.size() - 2]);
}

QStringList englishForms(QStringView word)
{
    QStringList forms;
    if (word.endsWith(u's') || word.endsWith(u'x') || word.endsWith(u'z') || word.endsWith(u"ch")
        || word.endsWith(u"sh"))
        forms.append(joined(word, u"es"));
    else if (consonantThenY(word))
        forms.append(joined(word.chopped(1), u"ies"));
    else
        forms.append(joined(word, u"s"));

    if (word.endsWith(u'e'))
        forms.append(word.size() > 2 ? joined(word, u"d") : QString());
    else if (consonantThenY(word))
        forms.append(joined(word.chopped(1), u"ied"));
    else if (doublesLastConsonant(word))
        forms.append(joined(word, word.last(1)).append(u"ed"));
    else
        forms.append(joined(word, u"ed"));

    if (word.endsWith(u"ie"))
        forms.append(joined(word.chopped(2), u"ying"));
    else if (word.endsWith(u'e') && word.size() > 2 && !word.endsWith(u"ee") && !word.endsWith(u"ye")
             && !word.endsWith(u"oe"))
        forms.append(joined(word.chopped(1), u"ing"));
    else if (doublesLastConsonant(word))
        forms.append(joined(word, word.last(1)).append(u"ing"));
    else
        forms.append(joined(word, u"ing"));
    forms.removeAll(QString());
    return forms;
}

// Indonesian ------------------------------------------------------------

// The prefixed forms listed for a root, in order, each prefix alone or with
// a suffix after it: the common verbs and the common confixes.
constexpr std::pair<Prefix, QLatin1StringView> PrefixedForms[] = {
    {Prefix::MeN, {}},      {Prefix::MeN, "kan"_L1}, {Prefix::MeN, "i"_L1}, {Prefix::Di, {}},
    {Prefix::Di, "kan"_L1}, {Prefix::Di, "i"_L1},    {Prefix::Ber, {}},     {Prefix::Ter, {}},
    {Prefix::Se, {}},       {Prefix::Se, "nya"_L1},  {Prefix::Ke, "an"_L1}, {Prefix::PeN, {}},
    {Prefix::PeN, "an"_L1}, {Prefix::Per, "an"_L1},
};

QStringList indonesianForms(QStringView root)
{
    if (!IsPlausibleRoot(root))
        return {};
    // -i is not written after an i: "beri" takes no "berii".
    const auto fits = [&](QLatin1StringView suffix) { return suffix != "i"_L1 || !root.endsWith(u'i'); };
    QStringList forms;
    for (const Suffix &suffix : Suffixes()) {
        if (suffix.usage == Usage::Made && fits(suffix.spelling))
            forms.append(root.toString().append(suffix.spelling));
    }
    for (const auto &[prefix, suffix] : PrefixedForms) {
        QString prefixed = Prefixed(prefix, root);
        if (!prefixed.isEmpty() && fits(suffix))
            forms.append(prefixed.append(suffix));
    }
    forms << joined(root, u"-").append(root);
    forms.removeDuplicates();
    return forms;
}

} // namespace

QStringList RegularForms(QStringView headWord, Language language)
{
    if (!isPlainWord(headWord))
        return {};
    return language == Language::English ? englishForms(headWord) : indonesianForms(headWord);
}

bool IsInflectedForm(QStringView form, QStringView headWord, const IrregularForms &irregular)
{
    const QString word = headWord.toString().toLower();
    const QString lowerForm = form.toString().toLower();
    return lowerForm != word
        && (irregular.baseFormsOf(lowerForm).contains(word) || RegularForms(word, Language::English).contains(lowerForm)
            || RegularForms(word, Language::Indonesian).contains(lowerForm));
}
