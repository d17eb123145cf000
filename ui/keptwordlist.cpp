#include "keptwordlist.h"

#include "dictionaryfile.h"
#include "headwordposition.h"
#include "statefiles.h"

namespace {

QString fileFor(const QString &folder, const QString &direction)
{
    return StateFile(folder, QStringLiteral("kept"), direction);
}

} // namespace

void KeptWordList::open(const QString &stateFolder)
{
    folder = stateFolder;
    for (const QString &direction : Directions)
        kept[direction] = ValueOrReported(window, ReadKeptWords(fileFor(folder, direction)));
}

bool KeptWordList::isKept(const QString &direction, const QString &word) const
{
    return KeptIndex(kept.value(direction), word) >= 0;
}

bool KeptWordList::toggle(const QString &direction, const KeptWord &word)
{
    QList<KeptWord> &words = kept[direction];
    const qsizetype index = KeptIndex(words, word.word);
    if (index >= 0)
        words.removeAt(index);
    else
        words.append(word);
    if (!folder.isEmpty()) {
        if (const Result<> written = WriteKeptWords(fileFor(folder, direction), words); !written)
            ReportUnsavedStateFile(window, written.error());
    }
    return index < 0;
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
