#include "wordforms/englishforms.h"
#include "wordforms/irregularforms.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A word with a regular ending taken off, and that ending as the reader is
// shown it: "run", "-ing". The ending views a literal or the word asked about.
struct Stem
{
    QString word;
    QStringView ending;
};

QString joined(QStringView stem, QStringView ending)
{
    QString word;
    word.reserve(stem.size() + ending.size());
    word.append(stem).append(ending);
    return word;
}

// Between the parts of a word as the reader is shown them: "run · -ing".
constexpr QStringView separator = u" · ";

bool isVowel(QChar c)
{
    return QStringView(u"aeiou").contains(c);
}

bool isConsonant(QChar c)
{
    return c.isLetter() && !isVowel(c);
}

// "runn" of "running", "bigg" of "bigger"; "add" of "added" too, which is
// why the stem itself is tried first.
bool endsDoubled(QStringView stem)
{
    const qsizetype n = stem.size();
    return n >= 3 && stem[n - 1] == stem[n - 2] && isConsonant(stem[n - 1]);
}

// Whether the ending more likely took a final e away than stood on the stem
// as it is: a short vowel before one consonant would have had the consonant
// doubled ("hop" gives "hopping", so "hoping" is "hope"), and "bath" and
// "breath" take -ing only as "bathe" and "breathe".
bool likelyLostE(QStringView stem)
{
    const qsizetype n = stem.size();
    if (stem.endsWith(u"th"))
        return true;
    if (n < 2 || !isConsonant(stem[n - 1]) || !isVowel(stem[n - 2]))
        return false;
    if (n == 2)
        return true;
    return !QStringView(u"wxy").contains(stem[n - 1]) && !isVowel(stem[n - 3]);
}

// Collects the stems a regular ending leaves, best first.
class StemList
{
public:
    QList<Stem> stems;

    void add(QString word, QStringView ending)
    {
        // "a" of "as", "sh" of "shed": too short, or no syllable, to be built on.
        if (word.size() < 2
            || !std::any_of(word.cbegin(), word.cend(), [](QChar c) { return isVowel(c) || c == u'y'; }))
            return;
        stems.append({std::move(word), ending});
    }

    // An ending that may have doubled a final consonant, added k after c or
    // taken a final e away: -ed, -ing, -er, -est.
    void addAfterEnding(QStringView stem, QStringView ending)
    {
        if (endsDoubled(stem) || stem.endsWith(u"ck")) {
            add(stem.toString(), ending);
            add(stem.chopped(1).toString(), ending);
            add(joined(stem, u"e"), ending);
            return;
        }
        // "b" + "e" of "bed" is no stem.
        const bool withE = stem.size() >= 2;
        const bool eFirst = likelyLostE(stem);
        if (withE && eFirst)
            add(joined(stem, u"e"), ending);
        add(stem.toString(), ending);
        if (withE && !eFirst)
            add(joined(stem, u"e"), ending);
    }
};

// What taking the regular endings off leaves, best first: the rules per part
// of speech of the word list's own stemmer, then what it leaves out and
// readers meet (doubled consonants, -ied, -ier, -iest, adverbs in -ly).
QList<Stem> regularStems(QStringView word)
{
    StemList list;
    if (word.endsWith(u's') && !word.endsWith(u"ss")) {
        list.add(word.chopped(1).toString(), u"-s");
        if (word.endsWith(u"es")) {
            // "boxes", "churches", "goes", "quizzes".
            const QStringView stem = word.chopped(2);
            list.add(stem.toString(), u"-es");
            if (endsDoubled(stem))
                list.add(stem.chopped(1).toString(), u"-es");
            if (word.endsWith(u"ies"))
                list.add(joined(word.chopped(3), u"y"), u"-ies");
            if (word.endsWith(u"ves")) {
                list.add(joined(word.chopped(3), u"f"), u"-ves");
                list.add(joined(word.chopped(3), u"fe"), u"-ves");
            }
        }
    } else if (word.endsWith(u"ness")) {
        // "kindness", "happiness": a noun of a quality is looked up by it.
        list.add(word.chopped(4).toString(), u"-ness");
        if (word.endsWith(u"iness"))
            list.add(joined(word.chopped(5), u"y"), u"-ness");
    } else if (word.endsWith(u'a')) {
        // Latin plurals the exception files leave out: "bacteria".
        list.add(joined(word.chopped(1), u"um"), u"-a");
    } else if (word.endsWith(u"men")) {
        list.add(joined(word.chopped(3), u"man"), u"-men");
    } else if (word.endsWith(u"ed")) {
        list.addAfterEnding(word.chopped(2), u"-ed");
        if (word.endsWith(u"ied"))
            list.add(joined(word.chopped(3), u"y"), u"-ied");
    } else if (word.endsWith(u"ing")) {
        // "dying" is not "dye"ing, which keeps its e.
        if (word.endsWith(u"ying"))
            list.add(joined(word.chopped(4), u"ie"), u"-ing");
        list.addAfterEnding(word.chopped(3), u"-ing");
    } else if (word.endsWith(u"est")) {
        list.addAfterEnding(word.chopped(3), u"-est");
        if (word.endsWith(u"iest"))
            list.add(joined(word.chopped(4), u"y"), u"-iest");
    } else if (word.endsWith(u"er")) {
        list.addAfterEnding(word.chopped(2), u"-er");
        if (word.endsWith(u"ier"))
            list.add(joined(word.chopped(3), u"y"), u"-ier");
    } else if (word.endsWith(u"ly")) {
        const QStringView stem = word.chopped(2);
        list.add(stem.toString(), u"-ly");
        if (word.endsWith(u"ily"))
            list.add(joined(word.chopped(3), u"y"), u"-ly");
        if (word.endsWith(u"ally"))
            list.add(word.chopped(4).toString(), u"-ally");
        // "fully", "dully": one l of "full" went.
        if (word.endsWith(u"lly"))
            list.add(word.chopped(1).toString(), u"-ly");
        // "gently", "simply", "idly"; not "apply".
        if (!stem.isEmpty() && isConsonant(stem.back()) && stem.back() != u'l' && !endsDoubled(stem))
            list.add(joined(word.chopped(1), u"e"), u"-ly");
        // "truly", "duly", "wholly".
        if (stem.endsWith(u'u') || stem.endsWith(u'l'))
            list.add(joined(stem, u"e"), u"-ly");
    }
    return list.stems;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// "children" of "children's", "students" of "students'", with the ending
// as it stands in word.
std::optional<Stem> withoutPossessive(QStringView word)
{
    const qsizetype n = word.size();
    if (n < 3)
        return std::nullopt;
    if (word[n - 1] == u's' && isApostrophe(word[n - 2]))
        return Stem {word.chopped(2).toString(), word.last(2)};
    if (isApostrophe(word[n - 1]) && word[n - 2] == u's')
        return Stem {word.chopped(1).toString(), word.last(1)};
    return std::nullopt;
}

// "is" of "isn't", "we" of "we're": the word a clitic leans on, with the
// clitic as it stands in word. "won't", "can't" and "shan't" lose more.
std::optional<Stem> withoutClitic(QStringView word)
{
    static constexpr std::array<std::pair<QStringView, QStringView>, 3> Shortened {
        {{u"won't", u"will"}, {u"can't", u"can"}, {u"shan't", u"shall"}}};
    QString straight = word.toString();
    straight.replace(u'\u2019', u'\'');
    for (const auto &[shortened, full] : Shortened) {
        if (straight == shortened)
            return Stem {full.toString(), word.last(3)};
    }
    for (const QStringView clitic : {u"n't", u"'re", u"'ve", u"'ll", u"'m", u"'d"}) {
        if (straight.size() > clitic.size() && straight.endsWith(clitic))
            return Stem {straight.chopped(clitic.size()), word.last(clitic.size())};
    }
    return std::nullopt;
}

// The head words found so far; each candidate is asked about once.
class Finder
{
public:
    Finder(QStringView word, const IrregularForms &irregular, const IsHeadWord &isHeadWord)
        : irregular(irregular)
        , isHeadWord(isHeadWord)
    {
        asked.append(word.toString());
    }

    QList<BaseForm> found;

    // Every base of word: its irregular bases, then its regular stems. after
    // is what follows word in the text's word: " · 's" or nothing.
    void offerBasesOf(QStringView word, const QString &after)
    {
        const QString wordParts = after.isEmpty() ? QString() : joined(word, after);
        for (const QString &base : irregular.baseFormsOf(word))
            offer(base, wordParts);
        for (const Stem &stem : regularStems(word))
            offer(stem.word, joined(stem.word, separator).append(stem.ending).append(after));
    }

    // Adds candidate when it is a head word not asked about before.
    void offer(const QString &candidate, const QString &parts)
    {
        if (asked.contains(candidate))
            return;
        asked.append(candidate);
        if (isHeadWord(candidate))
            found.append({candidate, parts});
    }

private:
    const IrregularForms &irregular;
    const IsHeadWord &isHeadWord;
    // The word itself among them, as it is never offered.
    QVarLengthArray<QString, 32> asked;
};

} // namespace

QList<BaseForm> EnglishBaseForms(QStringView word, const IrregularForms &irregular, const IsHeadWord &isHeadWord)
{
    Finder finder(word, irregular, isHeadWord);
    if (const std::optional<Stem> host = withoutClitic(word)) {
        const QString after = joined(separator, host->ending);
        finder.offer(host->word, joined(host->word, after));
        finder.offerBasesOf(host->word, after);
    } else if (const std::optional<Stem> owner = withoutPossessive(word)) {
        const QString after = joined(separator, owner->ending);
        finder.offer(owner->word, joined(owner->word, after));
        finder.offerBasesOf(owner->word, after);
    } else {
        finder.offerBasesOf(word, QString());
    }
    // "unhappy", "unlocked": the word negated, only when nothing closer is a
    // head word, as "un" begins many words of their own ("under", "unit").
    if (finder.found.isEmpty() && word.startsWith(u"un") && word.size() >= 6) {
        const QStringView negated = word.sliced(2);
        const QString before = joined(u"un-", separator);
        finder.offer(negated.toString(), joined(before, negated));
        for (const Stem &stem : regularStems(negated))
            finder.offer(stem.word, joined(before, stem.word).append(separator).append(stem.ending));
    }
    return finder.found;
}
