#include "indonesianforms.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The morphemes a prefix's spellings stand for; which may stand inside which,
// and which suffix each may close a confix with, go by these.
enum class Prefix { MeN, PeN, Ber, Ter, Di, Ke, Se, Per, Ku };

constexpr qsizetype MostPrefixes = 3;
constexpr qsizetype ShortestRoot = 3;

struct PrefixTaken
{
    Prefix prefix;
    // As the word spells it: "meny", "bel", "te".
    QLatin1StringView spelling;
};

// One prefix taken off, and what is left, with the first letter a nasal
// swallowed given back.
struct PrefixReading
{
    PrefixTaken taken;
    QString rest;
};

// The word with suffixes taken off, outermost first.
struct SuffixReading
{
    QStringView rest;
    QVarLengthArray<QLatin1StringView, 3> suffixes;
    QLatin1StringView derivational;
};

// A head word the text's word may be built on, and how.
struct Candidate
{
    QString stem;
    QVarLengthArray<PrefixTaken, MostPrefixes> prefixes;
    QVarLengthArray<QLatin1StringView, 3> suffixes;
    bool reduplicated = false;
    // "tidak" stood before the stem ("ketidakadilan").
    bool negated = false;

    // ke-…-an, peN-…-an, per-…-an, ber-…-an and se-…-nya are each one affix
    // in two parts, so "pekerjaan" is kerja before pekerja.
    bool confix() const
    {
        if (prefixes.isEmpty() || suffixes.isEmpty())
            return false;
        const Prefix outer = prefixes.front().prefix;
        const QLatin1StringView inner = suffixes.back();
        if (inner == "an"_L1)
            return outer == Prefix::Ke || outer == Prefix::PeN || outer == Prefix::Per || outer == Prefix::Ber;
        return inner == "nya"_L1 && outer == Prefix::Se;
    }
    qsizetype affixes() const
    {
        return prefixes.size() + suffixes.size() + (reduplicated ? 1 : 0) - (confix() ? 1 : 0);
    }
    qsizetype suffixLetters() const
    {
        qsizetype letters = 0;
        for (QLatin1StringView suffix : suffixes)
            letters += suffix.size();
        return letters;
    }
};

using PrefixReadings = QVarLengthArray<PrefixReading, 8>;

bool isVowel(QChar c)
{
    return QStringView(u"aeiou").contains(c);
}

bool isConsonant(QChar c)
{
    return c.isLetter() && !isVowel(c);
}

bool startsWithAny(QStringView s, QStringView letters)
{
    return !s.isEmpty() && letters.contains(s.front());
}

bool plausibleRoot(QStringView s)
{
    return s.size() >= ShortestRoot && std::any_of(s.begin(), s.end(), isVowel);
}

// A consonant, then a vowel: how the roots that keep their first letter after
// me-, pe- and be- begin ("melihat", "petani"); it rules out most words that
// merely begin with these letters.
bool consonantThenVowel(QStringView s)
{
    return s.size() >= 2
        && ((isConsonant(s[0]) && isVowel(s[1])) || s.startsWith(u"ny") || s.startsWith(u"ng"));
}

// be-, te- and pe- before a syllable ending in r ("bekerja", "tepercaya",
// "pekerja"), and where the prefix's own r merged with the root's
// ("berambut", "terasa").
bool takesShortR(QStringView s)
{
    return s.size() >= 3 && ((isConsonant(s[0]) && s.sliced(1, 2) == u"er") || (s[0] == u'r' && isVowel(s[1])));
}

// meN- and peN-, spelt by the root's first letter: me- before l, r, w, y and
// a nasal; mem- before b, f, v, p and for a dropped p; men- before c, d, j,
// t, z, sy and for a dropped t; meny- for a dropped s; meng- before g, h, k
// and a vowel and for a dropped k; menge- before a one-syllable root.
// Readings that keep the letters as they stand come before those that give a
// dropped letter back ("memakan" is makan before pakan), and menge- comes
// last ("mengejar" is kejar).
void addNasalReadings(QStringView s, Prefix prefix, const std::array<QLatin1StringView, 6> &spellings,
                      PrefixReadings &out)
{
    enum { Me, Mem, Men, Meny, Meng, Menge };
    const auto after = [&](int spelling) {
        return s.startsWith(spellings[spelling]) ? s.sliced(spellings[spelling].size()) : QStringView();
    };
    const auto add = [&](int spelling, QStringView rest, QChar dropped = {}) {
        QString restored = dropped.isNull() ? QString() : QString(dropped);
        restored.append(rest);
        out.append({{prefix, spellings[spelling]}, std::move(restored)});
    };
    const QStringView afterMe = after(Me), afterMem = after(Mem), afterMen = after(Men), afterMeny = after(Meny),
                      afterMeng = after(Meng), afterMenge = after(Menge);

    if (startsWithAny(afterMe, u"lrwymn") && consonantThenVowel(afterMe))
        add(Me, afterMe);
    if (startsWithAny(afterMem, u"bfvp"))
        add(Mem, afterMem);
    if (startsWithAny(afterMen, u"cdjtz") || afterMen.startsWith(u"sy"))
        add(Men, afterMen);
    if (startsWithAny(afterMeng, u"ghkaeiou"))
        add(Meng, afterMeng);
    if (startsWithAny(afterMem, u"aeiou"))
        add(Mem, afterMem, u'p');
    if (startsWithAny(afterMen, u"aeiou"))
        add(Men, afterMen, u't');
    if (startsWithAny(afterMeny, u"aeiou"))
        add(Meny, afterMeny, u's');
    if (startsWithAny(afterMeng, u"aeiou"))
        add(Meng, afterMeng, u'k');
    if (!afterMenge.isEmpty())
        add(Menge, afterMenge);
}

constexpr std::array<QLatin1StringView, 6> MeSpellings{{"me"_L1, "mem"_L1, "men"_L1, "meny"_L1, "meng"_L1, "menge"_L1}};
constexpr std::array<QLatin1StringView, 6> PeSpellings{{"pe"_L1, "pem"_L1, "pen"_L1, "peny"_L1, "peng"_L1, "penge"_L1}};

PrefixReadings prefixReadings(QStringView s)
{
    PrefixReadings out;
    const auto add = [&](Prefix prefix, QLatin1StringView spelling, QStringView rest) {
        out.append({{prefix, spelling}, rest.toString()});
    };
    const auto strip = [&](Prefix prefix, QLatin1StringView spelling) {
        if (s.startsWith(spelling))
            add(prefix, spelling, s.sliced(spelling.size()));
    };

    if (s.startsWith(u"me")) {
        addNasalReadings(s, Prefix::MeN, MeSpellings, out);
    } else if (s.startsWith(u"pe")) {
        addNasalReadings(s, Prefix::PeN, PeSpellings, out);
        strip(Prefix::Per, "per"_L1);
        // pe- before the other consonants ("petani", "pedagang") and before a
        // syllable ending in r ("pekerja"); before l, r, w, y and the nasals
        // the nasal readings have it already.
        const QStringView afterPe = s.sliced(2);
        if (!startsWithAny(afterPe, u"lrwymn") && (consonantThenVowel(afterPe) || takesShortR(afterPe)))
            add(Prefix::Per, "pe"_L1, afterPe);
        if (s.startsWith(u"pel") && startsWithAny(s.sliced(3), u"aeiou"))
            add(Prefix::Per, "pel"_L1, s.sliced(3));
    } else if (s.startsWith(u"be")) {
        strip(Prefix::Ber, "ber"_L1);
        if (takesShortR(s.sliced(2)))
            add(Prefix::Ber, "be"_L1, s.sliced(2));
        if (s.startsWith(u"bel") && startsWithAny(s.sliced(3), u"aeiou"))
            add(Prefix::Ber, "bel"_L1, s.sliced(3));
    } else if (s.startsWith(u"te")) {
        strip(Prefix::Ter, "ter"_L1);
        if (takesShortR(s.sliced(2)))
            add(Prefix::Ter, "te"_L1, s.sliced(2));
    } else {
        strip(Prefix::Di, "di"_L1);
        strip(Prefix::Ke, "ke"_L1);
        strip(Prefix::Se, "se"_L1);
        // The pronouns that stand before a verb as di- does ("kubaca",
        // "kaulihat").
        strip(Prefix::Ku, "ku"_L1);
        strip(Prefix::Ku, "kau"_L1);
    }
    return out;
}

// Which prefix may stand inside which ("mem- · per-", "ke- · ber-"); none
// stands inside itself, and se- inside another is part of the root
// ("menyebut", "disebabkan").
bool mayStandInside(Prefix outer, Prefix inner)
{
    switch (outer) {
    case Prefix::MeN:
    case Prefix::PeN:
    case Prefix::Di:
    case Prefix::Ku:
        return inner == Prefix::Per || inner == Prefix::Ber || inner == Prefix::Ke || inner == Prefix::Ter;
    case Prefix::Ke:
        return inner == Prefix::Ber || inner == Prefix::Ter || inner == Prefix::Per;
    case Prefix::Ber:
    case Prefix::Ter:
    case Prefix::Se:
        return inner == Prefix::Ke || inner == Prefix::Per;
    case Prefix::Per:
        return inner == Prefix::Ke;
    }
    return false;
}

// The outermost prefix and the derivational suffix that never make a word
// together: be-…-i, di-…-an, ke-…-i, ke-…-kan, meN-…-an, se-…-i, se-…-kan,
// ter-…-an; ku- and kau- go as di- does.
bool confixAllowed(Prefix outer, QLatin1StringView derivational)
{
    const bool an = derivational == "an"_L1, i = derivational == "i"_L1, kan = derivational == "kan"_L1;
    switch (outer) {
    case Prefix::Ber:
        return !i;
    case Prefix::Di:
    case Prefix::Ku:
    case Prefix::MeN:
    case Prefix::Ter:
        return !an;
    case Prefix::Ke:
    case Prefix::Se:
        return !i && !kan;
    case Prefix::PeN:
    case Prefix::Per:
        return true;
    }
    return true;
}

using SuffixReadings = QVarLengthArray<SuffixReading, 12>;

// Every way of taking off a particle, then a possessive, then a derivational
// suffix, each or none, the word itself first. -an comes before -kan: with no
// prefix a noun in -an is commoner than a bare -kan command ("masakan" is
// masak before masa); after meN- and di- only -kan can stand.
SuffixReadings suffixReadings(QStringView word)
{
    // Conjunctions written solid with -pun are words of their own: "maupun"
    // is no "mau" (want), "adapun" no "ada" (there is).
    static const QStringList SolidPun {QStringLiteral("adapun"),    QStringLiteral("ataupun"),
                                       QStringLiteral("biarpun"),   QStringLiteral("kendatipun"),
                                       QStringLiteral("maupun"),    QStringLiteral("meskipun"),
                                       QStringLiteral("walaupun")};
    if (SolidPun.contains(word))
        return {{word, {}, {}}};
    static constexpr std::array<std::array<QLatin1StringView, 4>, 3> Layers{{
        {{"lah"_L1, "kah"_L1, "tah"_L1, "pun"_L1}},
        {{"nya"_L1, "ku"_L1, "mu"_L1}},
        {{"an"_L1, "kan"_L1, "i"_L1}},
    }};
    SuffixReadings readings{{word, {}, {}}};
    for (qsizetype layer = 0; layer < qsizetype(Layers.size()); ++layer) {
        const qsizetype known = readings.size();
        for (qsizetype r = 0; r < known; ++r) {
            for (QLatin1StringView suffix : Layers[layer]) {
                const SuffixReading &from = readings[r];
                if (suffix.isEmpty() || !from.rest.endsWith(suffix)
                    || !plausibleRoot(from.rest.chopped(suffix.size())))
                    continue;
                SuffixReading next = from;
                next.rest = from.rest.chopped(suffix.size());
                next.suffixes.append(suffix);
                if (layer == qsizetype(Layers.size()) - 1)
                    next.derivational = suffix;
                readings.append(next);
            }
        }
    }
    return readings;
}

void addPrefixedCandidates(const SuffixReading &suffixes, const Candidate &outer, QList<Candidate> &out)
{
    for (PrefixReading &reading : prefixReadings(outer.stem)) {
        const Prefix prefix = reading.taken.prefix;
        // "ketahui" is the one word where ke- and -i meet.
        const bool knowing = prefix == Prefix::Ke && suffixes.derivational == "i"_L1 && reading.rest == u"tahu";
        const bool fits = outer.prefixes.isEmpty() ? confixAllowed(prefix, suffixes.derivational) || knowing
                                                   : mayStandInside(outer.prefixes.back().prefix, prefix);
        if (!fits || !plausibleRoot(reading.rest))
            continue;
        Candidate inner = outer;
        inner.prefixes.append(reading.taken);
        inner.stem = std::move(reading.rest);
        out.append(inner);
        if (inner.prefixes.size() < MostPrefixes)
            addPrefixedCandidates(suffixes, inner, out);
    }
}

// Fewest affixes first and, among as many, a confix before a suffix or prefix
// alone, then the reading with more suffixes taken off ("berikan" is beri
// before ikan).
bool closerFirst(const Candidate &a, const Candidate &b)
{
    if (a.affixes() != b.affixes())
        return a.affixes() < b.affixes();
    if (a.confix() != b.confix())
        return a.confix();
    return a.suffixes.size() > b.suffixes.size();
}

// Every reading of a word without a hyphen, itself first, closest first.
QList<Candidate> affixReadings(QStringView word)
{
    QList<Candidate> out;
    for (const SuffixReading &suffixes : suffixReadings(word)) {
        Candidate bare;
        bare.stem = suffixes.rest.toString();
        bare.suffixes = suffixes.suffixes;
        out.append(bare);
        addPrefixedCandidates(suffixes, bare, out);
    }
    std::stable_sort(out.begin(), out.end(), closerFirst);
    return out;
}

// A root said twice with a changed sound ("sayur-mayur", "bolak-balik",
// "warna-warni"), told from two words joined ("non-aktif") by the halves'
// likeness.
bool halvesRhyme(QStringView left, QStringView right)
{
    return left.size() >= ShortestRoot && right.size() >= ShortestRoot && std::abs(left.size() - right.size()) <= 2
        && (left.front() == right.front() || left.last(2) == right.last(2));
}

// A word with one hyphen, read as reduplication. Where the halves overlap
// ("berhati-hati", "kemerah-merahan", "anak-anaknya"), the word said once is
// read; a head word with the repeated part still repeated ("hati-hati") comes
// before the one without. Otherwise the halves are read each, the first
// before the second ("tolong-menolong", "sayur-mayur").
QList<Candidate> reduplicationReadings(QStringView left, QStringView right)
{
    QList<Candidate> out;
    const auto markReduplicated = [](QList<Candidate> readings) {
        for (Candidate &reading : readings)
            reading.reduplicated = true;
        return readings;
    };

    qsizetype overlap = std::min(left.size(), right.size());
    while (overlap >= ShortestRoot && !left.endsWith(right.first(overlap)))
        --overlap;
    if (overlap >= ShortestRoot) {
        const QStringView repeated = right.first(overlap);
        const QStringView after = right.sliced(overlap);
        const QString once = left.toString().append(after);
        for (const Candidate &reading : affixReadings(once)) {
            // What follows the repeated part is affixed to the whole
            // ("sebaik-baiknya" is not sebaiknya said twice).
            if (reading.suffixLetters() < after.size())
                continue;
            if (reading.stem.endsWith(repeated)) {
                Candidate twice = reading;
                twice.stem.append(u'-').append(repeated);
                out.append(twice);
            }
            Candidate single = reading;
            single.reduplicated = true;
            out.append(single);
        }
    } else {
        QList<Candidate> readings = markReduplicated(affixReadings(left));
        const QList<Candidate> rightReadings = markReduplicated(affixReadings(right));
        const bool leftFromRight = std::any_of(rightReadings.begin(), rightReadings.end(),
                                               [&](const Candidate &reading) { return reading.stem == left; });
        if (!leftFromRight && !halvesRhyme(left, right))
            return {};
        readings += rightReadings;
        out = std::move(readings);
    }
    std::stable_sort(out.begin(), out.end(), closerFirst);
    return out;
}

// "mem- · per- · main · -kan", "ber- · hati · (ulang)".
QString partsOf(const Candidate &candidate)
{
    QStringList parts;
    for (const PrefixTaken &taken : candidate.prefixes)
        parts.append(QString(taken.spelling).append(u'-'));
    if (candidate.negated)
        parts.append(QStringLiteral("tidak"));
    parts.append(candidate.stem);
    if (candidate.reduplicated)
        parts.append(QStringLiteral("(ulang)"));
    for (auto suffix = candidate.suffixes.rbegin(); suffix != candidate.suffixes.rend(); ++suffix)
        parts.append(QString(u'-').append(*suffix));
    return parts.join(QStringLiteral(" · "));
}

// Where no reading is a head word: the stem inside a confix may be two words
// written as one ("pertanggungjawaban" is tanggung jawab) or a negated one
// ("ketidakadilan" is adil). Only the closest confix readings are tried, as
// each split is one more question.
QList<BaseForm> compoundForms(const QList<Candidate> &candidates, const IsHeadWord &isHeadWord)
{
    constexpr qsizetype ReadingsTried = 2;
    qsizetype tried = 0;
    QList<BaseForm> forms;
    QSet<QString> asked;
    const auto ask = [&](const QString &word, const QString &parts) {
        if (!asked.contains(word) && (asked.insert(word), isHeadWord(word)))
            forms.append({word, parts});
    };
    for (const Candidate &candidate : candidates) {
        if (!candidate.confix() || candidate.prefixes.size() > 1)
            continue;
        if (++tried > ReadingsTried)
            break;
        const QString &stem = candidate.stem;
        if (stem.startsWith(u"tidak") && plausibleRoot(QStringView(stem).sliced(5))) {
            Candidate negated = candidate;
            negated.stem = stem.sliced(5);
            negated.negated = true;
            ask(negated.stem, partsOf(negated));
        }
        for (qsizetype split = ShortestRoot; split + ShortestRoot <= stem.size(); ++split) {
            if (!plausibleRoot(QStringView(stem).first(split)) || !plausibleRoot(QStringView(stem).sliced(split)))
                continue;
            Candidate spaced = candidate;
            spaced.stem = stem.first(split) + u' ' + stem.sliced(split);
            ask(spaced.stem, partsOf(spaced));
        }
    }
    return forms;
}

} // namespace

QList<BaseForm> IndonesianBaseForms(QStringView word, const IsHeadWord &isHeadWord)
{
    QList<Candidate> candidates;
    const qsizetype hyphen = word.indexOf(u'-');
    if (hyphen < 0)
        candidates = affixReadings(word);
    else if (hyphen > 0 && word.indexOf(u'-', hyphen + 1) < 0 && hyphen + 1 < word.size())
        candidates = reduplicationReadings(word.first(hyphen), word.sliced(hyphen + 1));

    QList<BaseForm> forms;
    QSet<QString> asked;
    for (const Candidate &candidate : std::as_const(candidates)) {
        if (candidate.stem == word || asked.contains(candidate.stem))
            continue;
        asked.insert(candidate.stem);
        if (isHeadWord(candidate.stem))
            forms.append({candidate.stem, partsOf(candidate)});
    }
    return forms.isEmpty() ? compoundForms(candidates, isHeadWord) : forms;
}
