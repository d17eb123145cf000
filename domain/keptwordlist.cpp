#include "domain/keptwordlist.h"

#include "domain/direction.h"
#include "domain/headwordposition.h"
#include "domain/statefiles.h"
#include "store/dictionaryfile.h"

namespace {

QString fileFor(const QString &folder, const QString &direction)
{
    return StateFile(folder, QStringLiteral("kept"), direction);
}

} // namespace

QList<Failure> KeptWordList::open(const QString &stateFolder)
{
    folder = stateFolder;
    QList<Failure> unread;
    for (const Direction &each : Direction::All) {
        const QString direction = each.code();
        Result<QList<KeptWord>> read = ReadKeptWords(fileFor(folder, direction));
        if (!read)
            unread.append(read.error());
        kept[direction] = read.value_or(QList<KeptWord>());
    }
    return unread;
}

bool KeptWordList::isKept(const QString &direction, const QString &word) const
{
    return KeptIndex(kept.value(direction), word) >= 0;
}

KeptWordList::Toggled KeptWordList::toggle(const QString &direction, const KeptWord &word)
{
    QList<KeptWord> &words = kept[direction];
    const qsizetype index = KeptIndex(words, word.word);
    if (index >= 0)
        words.removeAt(index);
    else
        words.append(word);
    return {index < 0, folder.isEmpty() ? Result<>() : WriteKeptWords(fileFor(folder, direction), words)};
}

QList<KeptWord> KeptWordList::current(const QString &direction, const LineTable &table) const
{
    QList<KeptWord> words = kept.value(direction);
    for (KeptWord &word : words) {
        if (const qsizetype position = HeadWordPosition(table, word.word); position >= 0)
            word.meaning = Meaning(table.at(position)).toString();
    }
    return words;
}
