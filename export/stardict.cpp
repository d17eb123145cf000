#include "export/dictzip.h"
#include "export/formats.h"
#include "export/synonyms.h"

#include <algorithm>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A value of the .ifo is one line.
QByteArray ifoValue(const QString &text)
{
    return text.simplified().toUtf8();
}

} // namespace

Result<QList<ExportFile>> StarDictFiles(const QList<ExportEntry> &entries, const QString &output,
                                        const ExportOptions &options, const Progress &progress)
{
    // The forms are found while the entries are sorted and compressed, which
    // takes as long; they are numbered as the .idx is once it is in order.
    std::latch ordered(1);
    QList<qsizetype> position(entries.size());
    std::optional<Result<SynonymFile>> synonyms;
    std::jthread finder([&](const std::stop_token &stop) {
        Result<FoundForms> found = FindForms(entries, options, output + QStringLiteral(".syn"), stop);
        ordered.wait();
        synonyms =
            found ? Result<SynonymFile>(StarDictSynonyms(std::move(*found), position)) : std::unexpected(found.error());
    });

    // A million words are sorted on their keys, their bytes read only on a tie.
    std::vector<std::pair<quint64, qsizetype>> keyed;
    keyed.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        keyed.emplace_back(StarDictKey(entries[i].word), i);
    std::sort(keyed.begin(), keyed.end(), [&entries](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        const QByteArray &x = entries[a.second].word;
        const QByteArray &y = entries[b.second].word;
        // Equal words keep the file's order.
        return StarDictOrder(x, y) || (!StarDictOrder(y, x) && a.second < b.second);
    });
    QList<qsizetype> order;
    order.reserve(entries.size());
    for (const auto &[key, entry] : keyed) {
        position[entry] = order.size();
        order.append(entry);
    }
    ordered.count_down();

    const QString idxPath = output + QStringLiteral(".idx");
    QByteArray idx;
    QByteArray dict;
    qsizetype idxSize = 0;
    qsizetype dictSize = 0;
    for (const ExportEntry &entry : entries) {
        idxSize += entry.word.size() + 9;
        dictSize += entry.meaning.size();
    }
    idx.reserve(idxSize);
    dict.reserve(dictSize);
    for (const qsizetype i : order) {
        const ExportEntry &entry = entries[i];
        // Readers keep a word in a buffer of 256 bytes with its NUL.
        if (entry.word.size() > 255)
            return FailBadInput(Failure::Kind::TooLarge, idxPath,
                                QStringLiteral("the head word \"%1...\" is longer than 255 bytes")
                                    .arg(QString::fromUtf8(entry.word.first(40))));
        idx.append(entry.word);
        idx.append('\0');
        const QByteArray &text = entry.meaning;
        if (dict.size() > qsizetype(0xFFFFFFFFu) - text.size())
            return Fail(Failure::Kind::TooLarge, idxPath,
                        QStringLiteral("the meanings are too long for 32-bit offsets"));
        AppendBigEndian32(idx, quint32(dict.size()));
        AppendBigEndian32(idx, quint32(text.size()));
        dict.append(text);
    }

    const QString dictPath = output + QStringLiteral(".dict.dz");
    Result<QByteArray> zipped = Dictzip(dict, dictPath, progress);
    if (!zipped)
        return std::unexpected(zipped.error());
    finder.join();
    if (!*synonyms)
        return std::unexpected(synonyms->error());
    const SynonymFile &syn = **synonyms;

    QByteArray ifo = "StarDict's dict ifo file\nversion=3.0.0\n";
    ifo += "bookname=" + ifoValue(options.title) + '\n';
    ifo += "wordcount=" + QByteArray::number(entries.size()) + '\n';
    ifo += "idxfilesize=" + QByteArray::number(idx.size()) + '\n';
    ifo += "idxoffsetbits=32\n";
    ifo += "sametypesequence=m\n";
    ifo += "synwordcount=" + QByteArray::number(syn.count) + '\n';
    if (!options.description.isEmpty())
        ifo += "description=" + ifoValue(options.description) + '\n';
    if (!options.url.isEmpty())
        ifo += "website=" + ifoValue(options.url) + '\n';
    return QList<ExportFile> {{QStringLiteral(".ifo"), ifo},
                              {QStringLiteral(".idx"), idx},
                              {QStringLiteral(".dict.dz"), *zipped},
                              {QStringLiteral(".syn"), syn.bytes}};
}
