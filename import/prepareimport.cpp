#include "import/prepareimport.h"

#include "import/dictdsource.h"
#include "import/entrycollector.h"
#include "import/importtext.h"
#include "import/sourcefiles.h"
#include "import/stardictsource.h"
#include "import/textsource.h"
#include "import/windows1252text.h"
#include "store/linetable.h"
#include "store/windows1252.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Each source is this many steps of the progress total.
constexpr qint64 SourceSteps = 1000;

Result<SourceEntries> readSource(const QString &path, bool reverse, const Progress &progress)
{
    if (path.endsWith(QStringLiteral(".index"), Qt::CaseInsensitive))
        return ReadDictd(path, reverse, progress);
    if (path.endsWith(QStringLiteral(".ifo"), Qt::CaseInsensitive))
        return ReadStarDict(path, reverse, progress);
    if (path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive))
        return ReadTextSource(path, TextEncoding::Utf8, reverse, progress);
    if (path.endsWith(QStringLiteral(".kvx"), Qt::CaseInsensitive))
        return ReadTextSource(path, TextEncoding::Windows1252, reverse, progress);
    return FailBadInput(Failure::Kind::NotADictionary, path,
                        QStringLiteral("it is not a dictd .index, a StarDict .ifo, a .tsv or a .kvx file"));
}

// A translation as a head word: without what it puts in brackets
// ("(orang) brengsek" is "brengsek").
QString reversedHeadWord(const QString &translation)
{
    static const QRegularExpression bracketed(QStringLiteral("\\([^()]*\\)|\\[[^\\[\\]]*\\]"));
    QString word = translation;
    word.remove(bracketed);
    return ImportHeadWord(word);
}

// What a source says of itself; languages it does not state, its file name
// may (FreeDict's "nld-ind").
SourceInfo describedSource(const QString &path, SourceInfo info, bool reverse)
{
    if (!info.languages.known())
        info.languages = FindLanguages(FileName(path));
    if (reverse)
        std::swap(info.languages.from, info.languages.to);
    return info;
}

// Entries in source order, the first of each head word kept.
class Forward
{
public:
    void add(const SourceEntries &source, PreparedImport &result)
    {
        result.unrepresentableEntries += source.unrepresentable;
        nextDropped = 0;
        nextCloseForm = 0;
        // Into nothing kept the lines all go as they are.
        if (result.entries.isEmpty()) {
            result.entries = source.lines;
            inOrder = source.lines.ascends();
            result.droppedCharacters += droppedBefore(source, source.lines.size());
            keepCloseForms(source, result);
        } else {
            addLines(source, result);
        }
        for (const SourceEntry &entry : source.entries)
            add(entry, result);
    }

private:
    void addLines(const SourceEntries &source, PreparedImport &result)
    {
        const LineBatch &lines = source.lines;
        result.entries.reserve(result.entries.size() + lines.size() + source.entries.size(),
                               result.entries.bytes().size() + lines.bytes().size());
        // When the lines ascend and the first comes after every line kept, all are new.
        if (!lines.isEmpty() && lines.ascends() && afterKept(lines.word(0), result)) {
            result.entries.appendLines(lines, 0, lines.size());
            result.droppedCharacters += droppedBefore(source, lines.size());
            keepCloseForms(source, result);
            return;
        }
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const qsizetype dropped = droppedBefore(source, line + 1);
            const bool closeForms = hasCloseForms(source, line);
            if (isNew(lines.word(line), result)) {
                result.entries.appendLine(lines.line(line));
                result.droppedCharacters += dropped;
                if (closeForms)
                    result.closeFormWords.insert(lines.word(line).toByteArray());
            } else {
                ++result.duplicates;
            }
        }
    }

    // Notes the head words of every one of the source's lines with close forms.
    static void keepCloseForms(const SourceEntries &source, PreparedImport &result)
    {
        for (const qsizetype line : source.closeForms)
            result.closeFormWords.insert(source.lines.word(line).toByteArray());
    }

    // Whether the source's line at line has close forms; asked in ascending order.
    bool hasCloseForms(const SourceEntries &source, qsizetype line)
    {
        while (nextCloseForm < source.closeForms.size() && source.closeForms[nextCloseForm] < line)
            ++nextCloseForm;
        return nextCloseForm < source.closeForms.size() && source.closeForms[nextCloseForm] == line;
    }

    // The characters dropped from the source's lines from the last asked
    // for up to before end.
    qsizetype droppedBefore(const SourceEntries &source, qsizetype end)
    {
        qsizetype count = 0;
        for (; nextDropped < source.dropped.size() && source.dropped[nextDropped].first < end; ++nextDropped)
            count += source.dropped[nextDropped].second;
        return count;
    }

    void add(const SourceEntry &entry, PreparedImport &result)
    {
        wordBytes.truncate(0);
        switch (AppendImportWord(entry.word, wordBytes)) {
        case ImportWord::Empty:
            return;
        case ImportWord::Unrepresentable:
            ++result.unrepresentableEntries;
            return;
        case ImportWord::Kept:
            break;
        }
        if (!isNew(wordBytes, result)) {
            ++result.duplicates;
            return;
        }
        meaningBytes.truncate(0);
        Windows1252Changes changes;
        AppendImportMeaning(entry.meaning, meaningBytes, changes);
        result.droppedCharacters += changes.dropped;
        if (changes.closeForms > 0)
            result.closeFormWords.insert(wordBytes);
        result.entries.append(wordBytes, meaningBytes);
    }

    // Whether the head words kept ascend and word comes after them all.
    bool afterKept(QByteArrayView word, const PreparedImport &result) const
    {
        const LineBatch &kept = result.entries;
        return inOrder && (kept.isEmpty() || CompareOrdinal(kept.word(kept.size() - 1), word) < 0);
    }

    // While the head words kept come in ascending order, a later one cannot
    // repeat any: only once one does not are they looked up, each kept word
    // entered in seen when the next is asked about.
    bool isNew(QByteArrayView word, const PreparedImport &result)
    {
        if (inOrder && afterKept(word, result))
            return true;
        inOrder = false;
        const LineBatch &kept = result.entries;
        if (seenLines < kept.size()) {
            seen.reserve(kept.size());
            for (; seenLines < kept.size(); ++seenLines)
                seen.insert(kept.word(seenLines).toByteArray());
        }
        return !seen.contains(QByteArray::fromRawData(word.data(), word.size()));
    }

    bool inOrder = true; // the head words kept ascend
    QSet<QByteArray> seen;
    qsizetype seenLines = 0; // the lines kept whose words are in seen
    qsizetype nextDropped = 0;
    qsizetype nextCloseForm = 0;
    // Reused for each entry.
    QByteArray wordBytes;
    QByteArray meaningBytes;
};

// Each translation a head word, its meaning the head words it translates.
class Reverse
{
public:
    void add(const SourceEntries &read, PreparedImport &result)
    {
        for (const SourceEntry &entry : read.entries) {
            Windows1252Changes changes;
            const QString source = ToWindows1252(ImportHeadWord(entry.word), changes).simplified();
            result.droppedCharacters += changes.dropped;
            if (source.isEmpty())
                continue;
            for (const QString &translation : entry.translations) {
                const QString word = reversedHeadWord(translation);
                if (word.isEmpty())
                    continue;
                if (!IsWindows1252(word)) {
                    unrepresentable.insert(word);
                    continue;
                }
                auto found = byWord.constFind(word);
                if (found == byWord.cend()) {
                    found = byWord.insert(word, words.size());
                    words.append(word);
                    meanings.append(QStringList());
                }
                QStringList &meaning = meanings[found.value()];
                if (!meaning.contains(source)) {
                    meaning.append(source);
                    if (changes.closeForms > 0)
                        closeForms.insert(found.value());
                }
            }
        }
    }

    void finish(PreparedImport &result)
    {
        for (qsizetype i = 0; i < words.size(); ++i) {
            QByteArray word;
            QByteArray meaning;
            // Both hold only characters Windows-1252 has.
            (void)AppendWindows1252(words[i], word);
            (void)AppendWindows1252(meanings[i].join(QStringLiteral(", ")), meaning);
            if (closeForms.contains(i))
                result.closeFormWords.insert(word);
            result.entries.append(word, meaning);
        }
        result.unrepresentableEntries += unrepresentable.size();
    }

private:
    QStringList words;
    QList<QStringList> meanings;
    QHash<QString, qsizetype> byWord;
    QSet<QString> unrepresentable;
    QSet<qsizetype> closeForms; // the words whose meanings name a source word given close forms
};

} // namespace

Result<PreparedImport> PrepareImport(const QStringList &sources, bool reverse, const Progress &progress)
{
    PreparedImport result;
    Forward forward;
    Reverse backward;
    const qint64 total = SourceSteps * sources.size();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const Progress sourceProgress = [&](qint64 done, qint64 of) {
            return !progress || progress(i * SourceSteps + (of > 0 ? done * SourceSteps / of : 0), total);
        };
        const Result<SourceEntries> read = readSource(sources[i], reverse, sourceProgress);
        if (!read)
            return std::unexpected(read.error());
        const SourceEntries &entries = *read;
        result.sources.append(describedSource(sources[i], entries.info, reverse));
        if (reverse)
            backward.add(entries, result);
        else
            forward.add(entries, result);
    }
    if (reverse)
        backward.finish(result);
    if (progress && !progress(total, total))
        return FailCancelled();
    return result;
}
