#include "prepareimport.h"

#include "dictdsource.h"
#include "entrycollector.h"
#include "stardictsource.h"
#include "textsource.h"
#include "windows1252text.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Each source is this many steps of the progress total.
constexpr qint64 SourceSteps = 1000;

SourceRead readSource(const QString &path, bool reverse, const ImportProgress &progress)
{
    if (path.endsWith(QStringLiteral(".index"), Qt::CaseInsensitive))
        return ReadDictd(path, reverse, progress);
    if (path.endsWith(QStringLiteral(".ifo"), Qt::CaseInsensitive))
        return ReadStarDict(path, reverse, progress);
    if (path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive))
        return ReadTextSource(path, TextEncoding::Utf8, reverse, progress);
    if (path.endsWith(QStringLiteral(".kvx"), Qt::CaseInsensitive))
        return ReadTextSource(path, TextEncoding::Windows1252, reverse, progress);
    return ImportError {path, QStringLiteral("it is not a dictd .index, a StarDict .ifo, a .tsv or a .kvx file")};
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

// Entries in source order, the first of each head word kept.
class Forward
{
public:
    void add(const QList<SourceEntry> &entries, PreparedImport &result)
    {
        result.entries.reserve(result.entries.size() + entries.size());
        for (const SourceEntry &entry : entries) {
            const QString word = ImportHeadWord(entry.word);
            if (word.isEmpty())
                continue;
            if (!IsWindows1252(word)) {
                ++result.unrepresentableEntries;
                continue;
            }
            if (!isNew(word, result.entries)) {
                ++result.duplicates;
                continue;
            }
            result.entries.append({word, Simplified(ToWindows1252(entry.meaning, result.droppedCharacters))});
        }
    }

private:
    // While the head words kept come in ascending order, a later one cannot
    // repeat any: only once one does not are they all looked up.
    bool isNew(const QString &word, const QList<ImportEntry> &kept)
    {
        if (inOrder) {
            if (kept.isEmpty() || kept.constLast().word < word)
                return true;
            inOrder = false;
            seen.reserve(kept.capacity());
            for (const ImportEntry &entry : kept)
                seen.insert(entry.word);
        }
        if (seen.contains(word))
            return false;
        seen.insert(word);
        return true;
    }

    bool inOrder = true;
    QSet<QString> seen;
};

// Each translation a head word, its meaning the head words it translates.
class Reverse
{
public:
    void add(const QList<SourceEntry> &entries, PreparedImport &result)
    {
        for (const SourceEntry &entry : entries) {
            const QString source = ToWindows1252(ImportHeadWord(entry.word), result.droppedCharacters).simplified();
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
                if (!meaning.contains(source))
                    meaning.append(source);
            }
        }
    }

    void finish(PreparedImport &result)
    {
        for (qsizetype i = 0; i < words.size(); ++i)
            result.entries.append({words[i], meanings[i].join(QStringLiteral(", "))});
        result.unrepresentableEntries += unrepresentable.size();
    }

private:
    QStringList words;
    QList<QStringList> meanings;
    QHash<QString, qsizetype> byWord;
    QSet<QString> unrepresentable;
};

} // namespace

ImportOutcome PrepareImport(const QStringList &sources, bool reverse, const ImportProgress &progress)
{
    PreparedImport result;
    Forward forward;
    Reverse backward;
    const qint64 total = SourceSteps * sources.size();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const ImportProgress sourceProgress = [&](qint64 done, qint64 of) {
            return !progress || progress(i * SourceSteps + (of > 0 ? done * SourceSteps / of : 0), total);
        };
        SourceRead read = readSource(sources[i], reverse, sourceProgress);
        if (auto *error = std::get_if<ImportError>(&read))
            return *error;
        if (std::holds_alternative<ImportCancelled>(read))
            return ImportCancelled {};
        const QList<SourceEntry> &entries = std::get<QList<SourceEntry>>(read);
        if (reverse)
            backward.add(entries, result);
        else
            forward.add(entries, result);
    }
    if (reverse)
        backward.finish(result);
    if (progress && !progress(total, total))
        return ImportCancelled {};
    return result;
}
