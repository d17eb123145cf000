#include "wordforms/wordnet.h"

#include "wordforms/sortedlines.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace {

constexpr std::array PartsOfSpeech {'n', 'v', 'a', 'r'};

// WordNet's spelling of a word: lower case, its words joined by underscores.
QByteArray lemmaOf(QStringView word)
{
    return word.toString().toLower().replace(u' ', u'_').toUtf8();
}

// A synset's word as a text spells it, without the mark some adjectives
// carry of where they stand ("galore(ip)").
QString wordOf(QByteArray lemma)
{
    if (const qsizetype mark = lemma.indexOf('('); mark > 0)
        lemma.truncate(mark);
    return QString::fromUtf8(lemma).replace(u'_', u' ');
}

} // namespace

// The database's files, each mapped at its first read.
class WordNet::Database
{
public:
    explicit Database(const QString &folder)
        : folder(folder)
    { }

    /// The line of the index of partOfSpeech for lemma; empty when none.
    QByteArrayView indexLine(char partOfSpeech, const QByteArray &lemma)
    {
        return FindSortedLine(bytesOf(Index, partOfSpeech), 0, lemma, ' ');
    }

    /// The line of the data of partOfSpeech at offset.
    QByteArrayView dataLine(char partOfSpeech, qint64 offset) { return LineAt(bytesOf(Data, partOfSpeech), offset); }

private:
    enum Kind { Index, Data };

    QByteArrayView bytesOf(Kind kind, char partOfSpeech)
    {
        const auto part = std::find(PartsOfSpeech.cbegin(), PartsOfSpeech.cend(), partOfSpeech);
        if (part == PartsOfSpeech.cend())
            return {};
        static constexpr std::array Names {"noun", "verb", "adj", "adv"};
        const std::size_t at = std::size_t(part - PartsOfSpeech.cbegin());
        std::unique_ptr<MappedFile> &mapped = files[kind][at];
        if (!mapped) {
            mapped = std::make_unique<MappedFile>(
                QStringLiteral("%1/%2.%3")
                    .arg(folder, QLatin1String(kind == Index ? "index" : "data"), QLatin1String(Names[at])));
        }
        return mapped->bytes();
    }

    QString folder;
    std::array<std::array<std::unique_ptr<MappedFile>, 4>, 2> files;
};

namespace {

struct Pointer
{
    QByteArray symbol;
    qint64 offset = 0;
    char partOfSpeech = 0;
    // Which word of each synset a lexical pointer joins, from 1; 0 when it
    // joins the synsets as wholes.
    int source = 0;
    int target = 0;
};

struct Synset
{
    QList<QByteArray> words;
    QList<Pointer> pointers;
};

struct Sense
{
    char partOfSpeech;
    qint64 offset;
};

// The data file's line at offset: its offset, file number and type, the
// count of words in hexadecimal and each word with its sense number, then
// the count of pointers and each pointer's symbol, synset, part of speech
// and source and target words, then, after a bar, the gloss.
std::optional<Synset> readSynset(WordNet::Database &database, char partOfSpeech, qint64 offset)
{
    const QByteArrayView line = database.dataLine(partOfSpeech, offset);
    const QList<QByteArray> fields = line.first(qMax<qsizetype>(0, line.indexOf(" | "))).toByteArray().split(' ');
    bool ok = false;
    // Counts as wide as the field list, so that a damaged file's huge count
    // cannot overflow the checks against it.
    const qsizetype wordCount = fields.value(3).toInt(&ok, 16);
    if (!ok || fields.size() < 5 + 2 * wordCount)
        return std::nullopt;
    Synset synset;
    for (qsizetype i = 0; i < wordCount; ++i)
        synset.words.append(fields[4 + 2 * i]);
    const qsizetype pointersAt = 5 + 2 * wordCount;
    const qsizetype pointerCount = fields[4 + 2 * wordCount].toInt(&ok);
    if (!ok || fields.size() < pointersAt + 4 * pointerCount)
        return std::nullopt;
    for (qsizetype i = 0; i < pointerCount; ++i) {
        const qsizetype at = pointersAt + 4 * i;
        const QByteArray &ends = fields[at + 3];
        const char pointedPart = fields[at + 2].isEmpty() ? '\0' : fields[at + 2].front();
        synset.pointers.append({fields[at], fields[at + 1].toLongLong(), pointedPart == 's' ? 'a' : pointedPart,
                                ends.first(qMin<qsizetype>(2, ends.size())).toInt(nullptr, 16),
                                ends.sliced(qMin<qsizetype>(2, ends.size())).toInt(nullptr, 16)});
    }
    return synset;
}

// The synsets of a lemma, noun senses first and each part of speech's
// commonest first: an index line is the lemma, its part of speech, its
// count of synsets and of pointer kinds, those kinds, two counts of senses,
// then the synsets' offsets.
QList<Sense> sensesOf(WordNet::Database &database, const QByteArray &lemma)
{
    QList<Sense> senses;
    for (const char partOfSpeech : PartsOfSpeech) {
        const QList<QByteArray> fields = database.indexLine(partOfSpeech, lemma).trimmed().toByteArray().split(' ');
        const int synsets = fields.value(2).toInt();
        const int pointerKinds = fields.value(3).toInt();
        const qsizetype offsetsAt = 4 + pointerKinds + 2;
        for (qsizetype i = offsetsAt; i < qMin(fields.size(), offsetsAt + synsets); ++i)
            senses.append({partOfSpeech, fields[i].toLongLong()});
    }
    return senses;
}

void addOnce(QStringList &words, const QString &word, QStringView except)
{
    if (word.compare(except, Qt::CaseInsensitive) != 0 && !words.contains(word, Qt::CaseInsensitive))
        words.append(word);
}

// Whether word is root with an ending ("leader", "presidency", "historian"),
// its last letter perhaps changed: a root of three letters is too short to
// tell ("rate" is not "rat").
bool isBuiltOn(QStringView word, QStringView root)
{
    constexpr qsizetype ShortestRoot = 4;
    return root.size() >= ShortestRoot && root.size() < word.size()
        && word.startsWith(root.chopped(1), Qt::CaseInsensitive);
}

} // namespace

WordNet::WordNet(const QString &folder)
    : database(std::make_unique<Database>(folder))
{ }

WordNet::~WordNet() = default;

bool WordNet::knows(QStringView word) const
{
    const std::lock_guard lock(reading);
    const QByteArray lemma = lemmaOf(word);
    return std::any_of(PartsOfSpeech.cbegin(), PartsOfSpeech.cend(),
                       [&](char partOfSpeech) { return !database->indexLine(partOfSpeech, lemma).isEmpty(); });
}

QStringList WordNet::sameMeaningAs(QStringView word) const
{
    const std::lock_guard lock(reading);
    QStringList same;
    for (const Sense &sense : sensesOf(*database, lemmaOf(word))) {
        if (const std::optional<Synset> synset = readSynset(*database, sense.partOfSpeech, sense.offset)) {
            for (const QByteArray &member : synset->words)
                addOnce(same, wordOf(member), word);
        }
    }
    return same;
}

QStringList WordNet::sameRootAs(QStringView word) const
{
    // An adjective's or adverb's: the noun it pertains to (pointer "\"),
    // then the nouns derived with it ("+"). A noun's or verb's derivations
    // mostly name another thing ("develop" is not "development"): only one
    // back to the shorter word it is built on counts ("leader" → lead).
    const QByteArray lemma = lemmaOf(word);
    QStringList pertaining;
    QStringList derived;
    QStringList builtOn;
    const std::lock_guard lock(reading);
    for (const Sense &sense : sensesOf(*database, lemma)) {
        const std::optional<Synset> synset = readSynset(*database, sense.partOfSpeech, sense.offset);
        if (!synset)
            continue;
        const bool describing = sense.partOfSpeech == 'a' || sense.partOfSpeech == 'r';
        int self = 0;
        while (self < synset->words.size() && lemmaOf(wordOf(synset->words[self])) != lemma)
            ++self;
        for (const Pointer &pointer : synset->pointers) {
            if (pointer.source != self + 1 || (pointer.symbol != "\\" && pointer.symbol != "+"))
                continue;
            const std::optional<Synset> target = readSynset(*database, pointer.partOfSpeech, pointer.offset);
            if (!target || pointer.target < 1 || pointer.target > target->words.size())
                continue;
            const QString related = wordOf(target->words[pointer.target - 1]);
            if (describing && pointer.symbol == "\\")
                addOnce(pertaining, related, word);
            else if (describing && pointer.partOfSpeech == 'n')
                addOnce(derived, related, word);
            else if (!describing && isBuiltOn(word, related))
                addOnce(builtOn, related, word);
        }
    }
    for (const QString &more : derived + builtOn)
        addOnce(pertaining, more, word);
    return pertaining;
}
