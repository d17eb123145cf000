#include "import/dictdlines.h"

#include "import/dictdhead.h"
#include "import/dictdmeaning.h"
#include "import/entrycollector.h"
#include "import/importtext.h"
#include "import/plaintext.h"
#include "import/utf8text.h"

#include <QHash>
#include <QSet>

namespace {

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
// head word as the import writes it, among the words of all records.
struct Head
{
    qsizetype linesFrom = 0;
    qsizetype wordFrom = 0;
    qsizetype wordSize = 0;
    ImportWord made = ImportWord::Kept;
    qsizetype next = -1; // the next record of its entry
};

Head readHead(const DictdRecord &record, QByteArray &text, QByteArray &words)
{
    const DictdHead found = FindDictdHead(record.word, record.text, text);
    Head head;
    head.linesFrom = found.linesFrom;
    head.wordFrom = words.size();
    if (!AppendPlainText(found.word, PlainText::HeadWord, words))
        head.made = AppendImportWord(Utf8Text(found.word), words);
    head.wordSize = words.size() - head.wordFrom;
    return head;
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
    Gathering(const QList<DictdRecord> &records, QList<Head> &heads, const QByteArray &words)
    {
        entries.reserve(records.size());
        byWord.reserve(records.size());
        for (qsizetype r = 0; r < records.size(); ++r) {
            const Head &head = heads[r];
            if (head.made == ImportWord::Unrepresentable)
                unrepresentable.insert(importHeadWord(records[r]));
            if (head.made != ImportWord::Kept)
                continue;
            // The words' bytes outlive the gathering.
            const QByteArray word = QByteArray::fromRawData(words.constData() + head.wordFrom, head.wordSize);
            const auto found = byWord.constFind(word);
            if (found == byWord.cend()) {
                byWord.insert(word, entries.size());
                entries.append({word, r, r});
                continue;
            }
            Entry &entry = entries[found.value()];
            heads[entry.last].next = r;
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

} // namespace

Result<SourceEntries> MakeDictdLines(const QList<DictdRecord> &records, const Progress &progress)
{
    const qsizetype total = 2 * records.size();
    const auto cancelled = [&](qsizetype done) { return done % 512 == 0 && progress && !progress(done, total); };

    QList<Head> heads;
    heads.reserve(records.size());
    QByteArray words;
    QByteArray text;
    qsizetype bytes = 0;
    for (qsizetype r = 0; r < records.size(); ++r) {
        if (cancelled(r))
            return FailCancelled();
        if (r + Ahead < records.size())
            prefetch(records[r + Ahead].text, 128);
        heads.append(readHead(records[r], text, words));
        bytes += records[r].text.size();
    }
    const Gathering gathering(records, heads, words);

    SourceEntries read;
    read.unrepresentable = gathering.unrepresentable.size();
    read.lines.reserve(gathering.entries.size(), bytes);
    DictdMeaning meaning;
    ImportMeaningWriter writer;
    QByteArray joined;
    qsizetype done = records.size();
    const QList<Entry> &entries = gathering.entries;
    for (qsizetype e = 0; e < entries.size(); ++e) {
        if (e + Ahead < entries.size()) {
            for (qsizetype r = entries[e + Ahead].first; r >= 0; r = heads[r].next)
                prefetch(records[r].text, 1024);
        }
        const Entry &entry = entries[e];
        meaning.clear();
        for (qsizetype r = entry.first; r >= 0; r = heads[r].next) {
            if (cancelled(++done))
                return FailCancelled();
            meaning.addRecord(records[r].text.sliced(heads[r].linesFrom));
        }
        joined.truncate(0);
        meaning.appendJoined(joined);
        QByteArray &line = read.lines.lineInPlace();
        line.append(entry.word);
        const qsizetype wordEnd = line.size();
        line.append('\t');
        Windows1252Changes changes;
        writer.append(joined, line, changes);
        if (changes.dropped > 0)
            read.dropped.append({read.lines.size(), changes.dropped});
        if (changes.closeForms > 0)
            read.closeForms.append(read.lines.size());
        read.lines.endLine(wordEnd);
    }
    return read;
}
