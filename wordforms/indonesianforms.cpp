#include "wordforms/indonesianforms.h"

#include "wordforms/indonesianaffixes.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr qsizetype MostPrefixes = 3;

struct PrefixTaken
{
    Prefix prefix;
    // As the word spells it: "meny", "bel", "te".
    QStringView spelling;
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
        return !prefixes.isEmpty() && !suffixes.isEmpty() && MakesConfix(prefixes.front().prefix, suffixes.back());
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

// Every spelling of a prefix that begins s, in the table's order. pe- is both
// peN-'s and per-'s: a root it reads twice is peN-'s ("pelari").
PrefixReadings prefixReadings(QStringView s)
{
    PrefixReadings out;
    for (const PrefixSpelling &spelling : PrefixSpellings()) {
        QString root = spelling.rootOf(s);
        const bool readAlready = std::any_of(out.begin(), out.end(), [&](const PrefixReading &reading) {
            return reading.taken.spelling == spelling.spelling && reading.rest == root;
        });
        if (!root.isEmpty() && !readAlready)
            out.append({{spelling.prefix, spelling.spelling}, std::move(root)});
    }
    return out;
}

using SuffixReadings = QVarLengthArray<SuffixReading, 12>;

// Every way of taking off a particle, then a possessive, then a derivational
// suffix, each or none, the word itself first.
SuffixReadings suffixReadings(QStringView word)
{
    if (IsSolidConjunction(word))
        return {{word, {}, {}}};
    SuffixReadings readings {{word, {}, {}}};
    for (SuffixLayer layer : {SuffixLayer::Particle, SuffixLayer::Possessive, SuffixLayer::Derivational}) {
        const qsizetype known = readings.size();
        for (qsizetype r = 0; r < known; ++r) {
            for (const Suffix &suffix : Suffixes()) {
                const SuffixReading &from = readings[r];
                if (suffix.layer != layer || !from.rest.endsWith(suffix.spelling)
                    || !IsPlausibleRoot(from.rest.chopped(suffix.spelling.size())))
                    continue;
                SuffixReading next = from;
                next.rest = from.rest.chopped(suffix.spelling.size());
                next.suffixes.append(suffix.spelling);
                if (layer == SuffixLayer::Derivational)
                    next.derivational = suffix.spelling;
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
        const bool fits = outer.prefixes.isEmpty() ? MayCloseWith(prefix, suffixes.derivational, reading.rest)
                                                   : MayStandInside(outer.prefixes.back().prefix, prefix);
        if (!fits || !IsPlausibleRoot(reading.rest))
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
        parts.append(taken.spelling.toString().append(u'-'));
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
        if (stem.startsWith(u"tidak") && IsPlausibleRoot(QStringView(stem).sliced(5))) {
            Candidate negated = candidate;
            negated.stem = stem.sliced(5);
            negated.negated = true;
            ask(negated.stem, partsOf(negated));
        }
        for (qsizetype split = ShortestRoot; split + ShortestRoot <= stem.size(); ++split) {
            if (!IsPlausibleRoot(QStringView(stem).first(split)) || !IsPlausibleRoot(QStringView(stem).sliced(split)))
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
