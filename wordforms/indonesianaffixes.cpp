#include "wordforms/indonesianaffixes.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

bool isVowel(QChar c)
{
    return QStringView(u"aeiou").contains(c);
}

bool isConsonant(QChar c)
{
    return c.isLetter() && !isVowel(c);
}

// word is a QStringView or a QLatin1StringView.
template<typename Word>
bool listed(QLatin1StringView list, Word word)
{
    for (QLatin1StringView item : list.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (item == word)
            return true;
    }
    return false;
}

bool beginsWithOneOf(QStringView s, QLatin1StringView beginnings)
{
    for (QLatin1StringView beginning : beginnings.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (s.startsWith(beginning))
            return true;
    }
    return false;
}

// A consonant, then a vowel: how the roots that keep their first letter after
// me-, pe- and be- begin ("melihat", "petani"); it rules out most words that
// merely begin with these letters.
bool consonantThenVowel(QStringView s)
{
    return s.size() >= 2 && ((isConsonant(s[0]) && isVowel(s[1])) || s.startsWith(u"ny") || s.startsWith(u"ng"));
}

bool shortR(QStringView s)
{
    return s.size() >= 3 && ((isConsonant(s[0]) && s.sliced(1, 2) == u"er") || (s[0] == u'r' && isVowel(s[1])));
}

qsizetype vowelGroups(QStringView s)
{
    qsizetype groups = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isVowel(s[i]) && (i == 0 || !isVowel(s[i - 1])))
            ++groups;
    }
    return groups;
}

bool standsBefore(RootBegins before, QLatin1StringView letters, QStringView root)
{
    switch (before) {
    case RootBegins::Anyhow:
        return true;
    case RootBegins::WithLetters:
        return beginsWithOneOf(root, letters);
    case RootBegins::WithSyllable:
        return (letters.isEmpty() || beginsWithOneOf(root, letters)) && consonantThenVowel(root);
    case RootBegins::WithTakenLetter:
        return root.size() >= 2 && root.startsWith(letters) && isVowel(root[1]);
    case RootBegins::WithShortR:
        return shortR(root);
    case RootBegins::WithOneSyllable:
        return vowelGroups(root) == 1;
    }
    return false;
}

// meN- as the root's first letters spell it: me- before l, r, w, y and a
// nasal; mem- before b, f, v, p and for a p it takes in; men- before c, d, j,
// t, z, sy and for a t; meny- for an s; meng- before g, h, k and a vowel and
// for a k; menge- before a root of one syllable. peN- is spelt alike.
QList<PrefixSpelling> nasalSpellings()
{
    return {
        // prefix     spelling    the root begins              with
        {Prefix::MeN, u"me"_s, RootBegins::WithSyllable, "l r w y m n"_L1},
        {Prefix::MeN, u"mem"_s, RootBegins::WithLetters, "b f v p"_L1},
        {Prefix::MeN, u"men"_s, RootBegins::WithLetters, "c d j t z sy"_L1},
        {Prefix::MeN, u"meng"_s, RootBegins::WithLetters, "g h k a e i o u"_L1},
        {Prefix::MeN, u"mem"_s, RootBegins::WithTakenLetter, "p"_L1},
        {Prefix::MeN, u"men"_s, RootBegins::WithTakenLetter, "t"_L1},
        {Prefix::MeN, u"meny"_s, RootBegins::WithTakenLetter, "s"_L1},
        {Prefix::MeN, u"meng"_s, RootBegins::WithTakenLetter, "k"_L1},
        {Prefix::MeN, u"menge"_s, RootBegins::WithOneSyllable, {}},
    };
}

QList<PrefixSpelling> otherSpellings()
{
    return {
        // prefix     spelling  the root begins           with
        {Prefix::Per, u"per"_s, RootBegins::Anyhow, {}},
        {Prefix::Per, u"pe"_s, RootBegins::WithShortR, {}}, // "pekerjaan"
        {Prefix::Per, u"pe"_s, RootBegins::WithSyllable, {}, Usage::ReadOnly}, // "petani"
        {Prefix::Per, u"pel"_s, RootBegins::WithLetters, "a e i o u"_L1, Usage::ReadOnly}, // "pelajar"
        {Prefix::Ber, u"ber"_s, RootBegins::Anyhow, {}},
        {Prefix::Ber, u"be"_s, RootBegins::WithShortR, {}}, // "bekerja"
        {Prefix::Ber, u"bel"_s, RootBegins::WithLetters, "a e i o u"_L1, Usage::ReadOnly}, // "belajar"
        {Prefix::Ter, u"ter"_s, RootBegins::Anyhow, {}},
        {Prefix::Ter, u"te"_s, RootBegins::WithShortR, {}}, // "terasa"
        {Prefix::Di, u"di"_s, RootBegins::Anyhow, {}},
        {Prefix::Ke, u"ke"_s, RootBegins::Anyhow, {}},
        {Prefix::Se, u"se"_s, RootBegins::Anyhow, {}},
        {Prefix::Ku, u"ku"_s, RootBegins::Anyhow, {}, Usage::ReadOnly}, // "kubaca"
        {Prefix::Ku, u"kau"_s, RootBegins::Anyhow, {}, Usage::ReadOnly}, // "kaulihat"
    };
}

constexpr std::array<Suffix, 10> SuffixTable {{
    {"nya"_L1, SuffixLayer::Possessive},
    {"ku"_L1, SuffixLayer::Possessive},
    {"mu"_L1, SuffixLayer::Possessive},
    {"lah"_L1, SuffixLayer::Particle},
    {"kah"_L1, SuffixLayer::Particle},
    {"tah"_L1, SuffixLayer::Particle, Usage::ReadOnly},
    {"pun"_L1, SuffixLayer::Particle, Usage::ReadOnly},
    // -an before -kan: with no prefix a noun in -an is commoner than a bare
    // -kan command ("masakan" is masak before masa); after meN- and di- only
    // -kan can stand.
    {"an"_L1, SuffixLayer::Derivational},
    {"kan"_L1, SuffixLayer::Derivational},
    {"i"_L1, SuffixLayer::Derivational},
}};

// What each prefix goes with: the innermost suffix that closes a confix with
// it, counted as one affix ("pekerjaan" is kerja before pekerja); the
// derivational suffixes it never makes a word with; the prefixes that may
// stand inside it. None stands inside itself, and se- inside another is part
// of the root ("menyebut", "disebabkan").
struct PrefixCompany
{
    Prefix prefix;
    QLatin1StringView confixEnd;
    QLatin1StringView neverWith;
    Prefixes inside;
};

// meN-, peN-, di- and ku- hold alike.
constexpr Prefixes InsideMeN = Prefix::Per | Prefix::Ber | Prefix::Ke | Prefix::Ter;

constexpr std::array<PrefixCompany, 9> PrefixCompanies {{
    // prefix     confix    never with   may stand inside it
    {Prefix::MeN, {}, "an"_L1, InsideMeN},
    {Prefix::PeN, "an"_L1, {}, InsideMeN},
    {Prefix::Ber, "an"_L1, "i"_L1, Prefix::Ke | Prefix::Per},
    {Prefix::Ter, {}, "an"_L1, Prefix::Ke | Prefix::Per},
    {Prefix::Di, {}, "an"_L1, InsideMeN},
    {Prefix::Ke, "an"_L1, "i kan"_L1, Prefix::Ber | Prefix::Ter | Prefix::Per},
    {Prefix::Se, "nya"_L1, "i kan"_L1, Prefix::Ke | Prefix::Per},
    {Prefix::Per, "an"_L1, {}, Prefix::Ke},
    {Prefix::Ku, {}, "an"_L1, InsideMeN},
}};

const PrefixCompany &companyOf(Prefix prefix)
{
    return *std::find_if(PrefixCompanies.begin(), PrefixCompanies.end(),
                         [&](const PrefixCompany &company) { return company.prefix == prefix; });
}

} // namespace

QString PrefixSpelling::rootOf(QStringView word) const
{
    if (!word.startsWith(spelling))
        return {};
    QString root = before == RootBegins::WithTakenLetter ? QString(letters) : QString();
    root.append(word.sliced(spelling.size()));
    return before == RootBegins::WithOneSyllable || standsBefore(before, letters, root) ? root : QString();
}

QString PrefixSpelling::prefixedTo(QStringView root) const
{
    if (!standsBefore(before, letters, root))
        return {};
    return QString(spelling).append(before == RootBegins::WithTakenLetter ? root.sliced(1) : root);
}

const QList<PrefixSpelling> &PrefixSpellings()
{
    static const QList<PrefixSpelling> spellings = [] {
        QList<PrefixSpelling> all = nasalSpellings();
        for (PrefixSpelling spelling : nasalSpellings()) {
            spelling.prefix = Prefix::PeN;
            spelling.spelling.replace(0, 1, u'p');
            all.append(spelling);
        }
        return all + otherSpellings();
    }();
    return spellings;
}

QString Prefixed(Prefix prefix, QStringView root)
{
    const QList<PrefixSpelling> &spellings = PrefixSpellings();
    for (auto spelling = spellings.rbegin(); spelling != spellings.rend(); ++spelling) {
        if (spelling->prefix != prefix || spelling->usage != Usage::Made)
            continue;
        if (QString prefixed = spelling->prefixedTo(root); !prefixed.isEmpty())
            return prefixed;
    }
    return {};
}

std::span<const Suffix> Suffixes()
{
    return SuffixTable;
}

bool IsSolidConjunction(QStringView word)
{
    return listed("adapun ataupun biarpun kendatipun maupun meskipun walaupun"_L1, word);
}

bool MakesConfix(Prefix outer, QLatin1StringView innermost)
{
    const QLatin1StringView end = companyOf(outer).confixEnd;
    return !end.isEmpty() && innermost == end;
}

bool MayCloseWith(Prefix outer, QLatin1StringView derivational, QStringView root)
{
    // "ketahui" is the one word where ke- and -i meet.
    if (outer == Prefix::Ke && derivational == "i"_L1 && root == u"tahu")
        return true;
    return !listed(companyOf(outer).neverWith, derivational);
}

bool MayStandInside(Prefix outer, Prefix inner)
{
    return companyOf(outer).inside.testFlag(inner);
}

bool IsPlausibleRoot(QStringView s)
{
    return s.size() >= ShortestRoot && std::any_of(s.begin(), s.end(), isVowel);
}
