#include "inflectedforms.h"

#include "irregularforms.h"

#include <algorithm>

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

// meN- or peN- as the root's first letters spell it ("membaca", "memukul",
// "menulis", "menyapu", "mengambil", "mengebom", "melihat"); empty where the
// root begins as no rule of the lookup reads back ("sponsor").
QString nasalPrefixed(QStringView root, QStringView me)
{
    const QChar first = root.front();
    const bool vowelNext = root.size() >= 2 && isVowel(root[1]);
    if (vowelGroups(root) == 1)
        return joined(me, u"nge").append(root);
    if (QStringView(u"lrwymn").contains(first))
        return vowelNext || root.startsWith(u"ny") || root.startsWith(u"ng") ? joined(me, root) : QString();
    if (QStringView(u"bfv").contains(first))
        return joined(me, u"m").append(root);
    if (first == u'p')
        return joined(me, u"m").append(vowelNext ? root.sliced(1) : root);
    if (QStringView(u"cdjz").contains(first) || root.startsWith(u"sy"))
        return joined(me, u"n").append(root);
    if (first == u't')
        return joined(me, u"n").append(vowelNext ? root.sliced(1) : root);
    if (first == u's')
        return vowelNext ? joined(me, u"ny").append(root.sliced(1)) : QString();
    if (first == u'k')
        return joined(me, u"ng").append(vowelNext ? root.sliced(1) : root);
    if (first == u'g' || first == u'h' || isVowel(first))
        return joined(me, u"ng").append(root);
    return {};
}

// ber- and ter-, which lose their r before an r and before a first syllable
// ending in r ("berambut", "bekerja", "terasa").
QString rPrefixed(QStringView root, QStringView prefix)
{
    const bool shortR = root.size() >= 3
        && ((root[0] == u'r' && isVowel(root[1])) || (!isVowel(root[0]) && root.sliced(1, 2) == u"er"));
    return shortR ? joined(prefix.chopped(1), root) : joined(prefix, root);
}

QStringList indonesianForms(QStringView root)
{
    // The lookup takes no shorter root off its affixes.
    if (root.size() < 3 || vowelGroups(root) == 0)
        return {};
    QStringList forms;
    for (const QStringView suffix : {u"nya", u"ku", u"mu", u"lah", u"kah", u"an", u"kan"})
        forms.append(joined(root, suffix));
    if (!root.endsWith(u'i'))
        forms.append(joined(root, u"i"));
    const QString meN = nasalPrefixed(root, u"me");
    if (!meN.isEmpty())
        forms << meN << joined(meN, u"kan") << (root.endsWith(u'i') ? QString() : joined(meN, u"i"));
    forms << joined(u"di", root) << joined(u"di", root).append(u"kan");
    if (!root.endsWith(u'i'))
        forms << joined(u"di", root).append(u"i");
    forms << rPrefixed(root, u"ber") << rPrefixed(root, u"ter") << joined(u"se", root)
          << joined(u"se", root).append(u"nya") << joined(u"ke", root).append(u"an");
    const QString peN = nasalPrefixed(root, u"pe");
    if (!peN.isEmpty())
        forms << peN << joined(peN, u"an");
    forms << rPrefixed(root, u"per").append(u"an") << joined(root, u"-").append(root);
    forms.removeAll(QString());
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
