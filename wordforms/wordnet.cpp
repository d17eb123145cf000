#include "wordnet.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array PartsOfSpeech {'n', 'v', 'a', 'r'};

QString fileOf(const QString &folder, const char *kind, char partOfSpeech)
{
    const char *name = partOfSpeech == 'n' ? "noun" : partOfSpeech == 'v' ? "verb" : partOfSpeech == 'a' ? "adj" : "adv";
    return QStringLiteral("%1/%2.%3").arg(folder, QLatin1String(kind), QLatin1String(name));
}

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

// The line of a sorted file that begins with key and a space. The indexes
// run to megabytes and one word is wanted: a binary search over the bytes,
// each step reading the first line that starts in the half.
QByteArray sortedLine(QFile &file, const QByteArray &key)
{
    const QByteArray prefix = key + ' ';
    qint64 low = 0;
    qint64 high = file.size();
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (!file.seek(middle == 0 ? 0 : middle - 1))
            return {};
        if (middle > 0)
            file.readLine();
        const qint64 start = file.pos();
        if (start >= high) {
            high = middle;
            continue;
        }
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            return {};
        if (line.startsWith(prefix))
            return line;
        const QByteArray lemma = line.first(qMax<qsizetype>(0, line.indexOf(' ')));
        if (lemma < key)
            low = start + line.size();
        else
            high = start;
    }
    return {};
}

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
std::optional<Synset> readSynset(const QString &folder, char partOfSpeech, qint64 offset)
{
    QFile data(fileOf(folder, "data", partOfSpeech));
    if (!data.open(QIODevice::ReadOnly) || !data.seek(offset))
        return std::nullopt;
    const QByteArray line = data.readLine();
    const QList<QByteArray> fields = line.first(qMax<qsizetype>(0, line.indexOf(" | "))).split(' ');
    bool ok = false;
    const int wordCount = fields.value(3).toInt(&ok, 16);
    if (!ok || fields.size() < 5 + 2 * wordCount)
        return std::nullopt;
    Synset synset;
    for (int i = 0; i < wordCount; ++i)
        synset.words.append(fields[4 + 2 * i]);
    const qsizetype pointersAt = 5 + 2 * wordCount;
    const int pointerCount = fields[4 + 2 * wordCount].toInt(&ok);
    if (!ok || fields.size() < pointersAt + 4 * pointerCount)
        return std::nullopt;
    for (int i = 0; i < pointerCount; ++i) {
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
QList<Sense> sensesOf(const QString &folder, const QByteArray &lemma)
{
    QList<Sense> senses;
    for (const char partOfSpeech : PartsOfSpeech) {
        QFile index(fileOf(folder, "index", partOfSpeech));
        if (!index.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = sortedLine(index, lemma).trimmed().split(' ');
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
    : folder(folder)
{
}

bool WordNet::knows(QStringView word) const
{
    const QByteArray lemma = lemmaOf(word);
    return std::any_of(PartsOfSpeech.cbegin(), PartsOfSpeech.cend(), [&](char partOfSpeech) {
        QFile index(fileOf(folder, "index", partOfSpeech));
        return index.open(QIODevice::ReadOnly) && !sortedLine(index, lemma).isEmpty();
    });
}

QStringList WordNet::sameMeaningAs(QStringView word) const
{
    QStringList same;
    for (const Sense &sense : sensesOf(folder, lemmaOf(word))) {
        if (const std::optional<Synset> synset = readSynset(folder, sense.partOfSpeech, sense.offset)) {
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
    for (const Sense &sense : sensesOf(folder, lemma)) {
        const std::optional<Synset> synset = readSynset(folder, sense.partOfSpeech, sense.offset);
        if (!synset)
            continue;
        const bool describing = sense.partOfSpeech == 'a' || sense.partOfSpeech == 'r';
        int self = 0;
        while (self < synset->words.size() && lemmaOf(wordOf(synset->words[self])) != lemma)
            ++self;
        for (const Pointer &pointer : synset->pointers) {
            if (pointer.source != self + 1 || (pointer.symbol != "\\" && pointer.symbol != "+"))
                continue;
            const std::optional<Synset> target = readSynset(folder, pointer.partOfSpeech, pointer.offset);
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
