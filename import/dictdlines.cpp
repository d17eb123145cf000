#include "import/dictdlines.h"

#include "import/dictdhead.h"
#include "import/dictdmeaning.h"
#include "import/entrycollector.h"
#include "import/importtext.h"
#include "import/onallcores.h"
#include "import/plaintext.h"
#include "import/utf8text.h"

#include <QHash>
#include <QSet>

#include <utility>
#include <vector>

namespace {

// Records, then entries, are made into lines in chunks of this many, each
// chunk on a core of its own.
constexpr qsizetype ChunkSize = 8192;

qsizetype chunksOf(qsizetype items)
{
    return (items + ChunkSize - 1) / ChunkSize;
}

// How far ahead records are asked for.
constexpr qsizetype Ahead = 16;

// Asks for the first bytes of a record's text ahead of their use: records lie
// all over the data, and each would otherwise wait on memory.
void prefetch(QByteArrayView text, qsizetype bytes)
{
    for (qsizetype at = 0; at < qMin(text.size(), bytes); at += 64)
        __builtin_prefetch(text.data() + at);
}

// What a record's head line makes of it: where its meaning starts, and its
// head word as the import writes it, among the words of its chunk.
struct Head
{
    qsizetype linesFrom = 0;
    qsizetype wordFrom = 0;
    qsizetype wordSize = 0;
    ImportWord made = ImportWord::Kept;
    qsizetype next = -1; // the next record of its entry
};

void readHeads(const QList<DictdRecord> &records, qsizetype first, qsizetype last, std::vector<Head> &heads,
               QByteArray &words)
{
    QByteArray text;
    for (qsizetype r = first; r < last; ++r) {
        if (r + Ahead < last)
            prefetch(records[r + Ahead].text, 128);
        const DictdHead found = FindDictdHead(records[r].word, records[r].text, text);
        Head &head = heads[size_t(r)];
        head.linesFrom = found.linesFrom;
        head.wordFrom = words.size();
        if (!AppendPlainText(found.word, PlainText::HeadWord, words))
            head.made = AppendImportWord(Utf8Text(found.word), words);
        head.wordSize = words.size() - head.wordFrom;
    }
}

// The records of one head word, linked in index order.
struct Entry
{
    QByteArray word; // as the import writes it
    qsizetype first;
    qsizetype last;
};

// The records put together by head word, in the order of their first.
class Gathering
{
public:
    Gathering(const QList<DictdRecord> &records, std::vector<Head> &heads, const std::vector<QByteArray> &words)
    {
        entries.reserve(records.size());
        byWord.reserve(records.size());
        for (qsizetype r = 0; r < records.size(); ++r) {
            const Head &head = heads[size_t(r)];
            if (head.made == ImportWord::Unrepresentable)
                unrepresentable.insert(importHeadWord(records[r]));
            if (head.made != ImportWord::Kept)
                continue;
            // The words' bytes outlive the gathering.
            const QByteArray word =
                QByteArray::fromRawData(words[size_t(r / ChunkSize)].constData() + head.wordFrom, head.wordSize);
            const auto found = byWord.constFind(word);
            if (found == byWord.cend()) {
                byWord.insert(word, entries.size());
                entries.append({word, r, r});
                continue;
            }
            Entry &entry = entries[found.value()];
            heads[size_t(entry.last)].next = r;
            entry.last = r;
        }
    }

    QList<Entry> entries;
    QSet<QString> unrepresentable; // the head words left out

private:
    static QString importHeadWord(const DictdRecord &record)
    {
        QByteArray text;
        return ImportHeadWord(Utf8Text(FindDictdHead(record.word, record.text, text).word));
    }

    QHash<QByteArray, qsizetype> byWord;
};

// The lines of a run of entries, in their order.
struct Lines
{
    LineBatch lines;
    QList<std::pair<qsizetype, qsizetype>> dropped;
    QList<qsizetype> closeForms;
};

Lines makeLines(const QList<DictdRecord> &records, const std::vector<Head> &heads, const QList<Entry> &entries,
                qsizetype first, qsizetype last)
{
    Lines made;
    qsizetype bytes = 0;
    for (qsizetype e = first; e < last; ++e) {
        bytes += entries[e].word.size();
        for (qsizetype r = entries[e].first; r >= 0; r = heads[size_t(r)].next)
            bytes += records[r].text.size() - heads[size_t(r)].linesFrom;
    }
    made.lines.reserve(last - first, bytes);
    DictdMeaning meaning;
    ImportMeaningWriter writer;
    QByteArray joined;
    for (qsizetype e = first; e < last; ++e) {
        if (e + Ahead < last) {
            for (qsizetype r = entries[e + Ahead].first; r >= 0; r = heads[size_t(r)].next)
                prefetch(records[r].text, 1024);
        }
        meaning.clear();
        for (qsizetype r = entries[e].first; r >= 0; r = heads[size_t(r)].next)
            meaning.addRecord(records[r].text.sliced(heads[size_t(r)].linesFrom));
        joined.truncate(0);
        meaning.appendJoined(joined);
        QByteArray &line = made.lines.lineInPlace();
        line.append(entries[e].word);
        const qsizetype wordEnd = line.size();
        line.append('\t');
        Windows1252Changes changes;
        writer.append(joined, line, changes);
        if (changes.dropped > 0)
            made.dropped.append({made.lines.size(), changes.dropped});
        if (changes.closeForms > 0)
            made.closeForms.append(made.lines.size());
        made.lines.endLine(wordEnd);
    }
    return made;
}

} // namespace

Result<SourceEntries> MakeDictdLines(const QList<DictdRecord> &records, const Progress &progress)
{
    const qsizetype total = 2 * records.size();
    const auto shown = [&](qsizetype done) { return !progress || progress(done, total); };

    const qsizetype recordChunks = chunksOf(records.size());
    // Each chunk's own elements only: no core resizes what another writes.
    std::vector<Head> heads(static_cast<size_t>(records.size()));
    std::vector<QByteArray> words(static_cast<size_t>(recordChunks));
    const bool headsRead = OnAllCores(
        recordChunks,
        [&](qsizetype c) {
            readHeads(records, c * ChunkSize, qMin(records.size(), (c + 1) * ChunkSize), heads, words[size_t(c)]);
        },
        [&](qsizetype done) { return shown(qMin(records.size(), done * ChunkSize)); });
    if (!headsRead)
        return FailCancelled();

    const Gathering gathering(records, heads, words);
    const QList<Entry> &entries = gathering.entries;
    const qsizetype entryChunks = chunksOf(entries.size());
    std::vector<Lines> made(static_cast<size_t>(entryChunks));
    const bool linesMade = OnAllCores(
        entryChunks,
        [&](qsizetype c) {
            made[size_t(c)] =
                makeLines(records, heads, entries, c * ChunkSize, qMin(entries.size(), (c + 1) * ChunkSize));
        },
        [&](qsizetype done) { return shown(records.size() + records.size() * done / entryChunks); });
    if (!linesMade)
        return FailCancelled();

    SourceEntries read;
    read.unrepresentable = gathering.unrepresentable.size();
    qsizetype bytes = 0;
    for (const Lines &part : made)
        bytes += part.lines.bytes().size();
    read.lines.reserve(entries.size(), bytes);
    for (const Lines &part : made) {
        const qsizetype before = read.lines.size();
        read.lines.appendLines(part.lines, 0, part.lines.size());
        for (const auto &[line, count] : part.dropped)
            read.dropped.append({before + line, count});
        for (const qsizetype line : part.closeForms)
            read.closeForms.append(before + line);
    }
    return read;
}
