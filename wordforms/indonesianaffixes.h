#pragma once

#include <QFlags>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// The Indonesian affixes and the sound changes they make, as data. The lookup
// that takes affixes off a word and the forms made for an export both read
// them here, so a word made by one is a word the other takes apart.

/// The morphemes a prefix's spellings stand for.
enum class Prefix {
    MeN = 1 << 0,
    PeN = 1 << 1,
    Ber = 1 << 2,
    Ter = 1 << 3,
    Di = 1 << 4,
    Ke = 1 << 5,
    Se = 1 << 6,
    Per = 1 << 7,
    // The pronouns ku- and kau-, which stand before a verb as di- does.
    Ku = 1 << 8,
};
Q_DECLARE_FLAGS(Prefixes, Prefix)
Q_DECLARE_OPERATORS_FOR_FLAGS(Prefixes)

/// How a root begins where a spelling of its prefix stands before it.
enum class RootBegins {
    Anyhow,
    // With one of the beginnings listed.
    WithLetters,
    // With one of the consonants listed, or any consonant if none is, and a
    // vowel after it, or with ny or ng.
    WithSyllable,
    // With the letter listed and a vowel after it; the spelling takes the
    // letter in ("memukul" is pukul).
    WithTakenLetter,
    // With r and a vowel, or with a syllable ending in r: the prefix's own r
    // goes ("berambut", "bekerja").
    WithShortR,
    // As a root of one syllable ("mengebom"). Read before any root, as the
    // head words judge ("mengetahui" is also menge- · tahu · -i).
    WithOneSyllable,
};

/// Whether the forms made for an export use an affix or a spelling, or only
/// the lookup reads it.
enum class Usage { Made, ReadOnly };

/// One way a prefix is spelt, and the roots it is spelt so before.
struct PrefixSpelling
{
    Prefix prefix;
    QString spelling;
    RootBegins before;
    /// The beginnings meant by before, separated by spaces: "c d j t z sy".
    QLatin1StringView letters;
    /// ReadOnly for an irregular spelling ("belajar") and the pronouns.
    Usage usage = Usage::Made;

    /// The root word is built on if this spelling begins it, with a letter
    /// the spelling took in given back; empty where it is not.
    QString rootOf(QStringView word) const;
    /// root with this spelling before it; empty where the root does not begin
    /// as this spelling asks.
    QString prefixedTo(QStringView root) const;
};

/// Every spelling of every prefix, meN- and peN- first. A prefix's spellings
/// go from the plainest to the most particular: reading tries them in this
/// order, so a root as its letters stand comes before one with a letter given
/// back ("memakan" is makan before pakan), and making takes the last that
/// fits ("memukul", not "mempukul").
const QList<PrefixSpelling> &PrefixSpellings();

/// root with prefix spelt as the root's first letters ask; empty where no
/// spelling of prefix stands before it ("sponsor" takes no meN-).
QString Prefixed(Prefix prefix, QStringView root);

/// Suffixes stand in layers, the particles outermost: "rumah · -nya · -lah".
enum class SuffixLayer { Particle, Possessive, Derivational };

struct Suffix
{
    QLatin1StringView spelling;
    SuffixLayer layer;
    /// ReadOnly for -tah, which is rare, and -pun, which mostly stands apart
    /// ("dia pun").
    Usage usage = Usage::Made;
};

/// The suffixes, in the order forms made with them are listed; within a
/// layer also the order they are read in.
std::span<const Suffix> Suffixes();

/// Conjunctions written solid with -pun, words of their own: "maupun" is no
/// "mau" (want), "adapun" no "ada" (there is).
bool IsSolidConjunction(QStringView word);

/// Whether outer, the outermost prefix, and innermost, the innermost suffix,
/// are one affix in two parts: ke-…-an, peN-…-an, per-…-an, ber-…-an and
/// se-…-nya.
bool MakesConfix(Prefix outer, QLatin1StringView innermost);

/// Whether a word may have outer as its outermost prefix and derivational as
/// its derivational suffix, or none if empty, around root.
bool MayCloseWith(Prefix outer, QLatin1StringView derivational, QStringView root);

/// Whether inner may stand inside outer: "mem- · per-", "ke- · ber-".
bool MayStandInside(Prefix outer, Prefix inner);

/// The shortest root the lookup takes affixes off.
constexpr qsizetype ShortestRoot = 3;

/// Whether s may be a root: ShortestRoot letters or more, with a vowel.
bool IsPlausibleRoot(QStringView s);
