#include "dictzip.h"
#include "formats.h"
#include "synonyms.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

namespace {

void appendBigEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

// A value of the .ifo is one line.
QByteArray ifoValue(const QString &text)
{
    return text.simplified().toUtf8();
}

} // namespace

Result<QList<ExportFile>> StarDictFiles(const QList<ExportEntry> &entries, const QString &output,
                                        const ExportOptions &options, const ExportProgress &progress)
{
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&entries](qsizetype a, qsizetype b) { return StarDictOrder(entries[a].word, entries[b].word); });

    // The forms are found beside the compressing, which takes as long.
    std::optional<Result<SynonymFile>> synonyms;
    std::jthread finder([&](std::stop_token stop) {
        synonyms = StarDictSynonyms(entries, order, options, output + QStringLiteral(".syn"), stop);
    });

    const QString idxPath = output + QStringLiteral(".idx");
    QByteArray idx;
    QByteArray dict;
    for (const qsizetype i : order) {
        const ExportEntry &entry = entries[i];
        // Readers keep a word in a buffer of 256 bytes with its NUL.
        if (entry.word.size() > 255)
            return FailBadInput(idxPath, QStringLiteral("the head word \"%1...\" is longer than 255 bytes")
                                             .arg(QString::fromUtf8(entry.word.first(40))));
        idx.append(entry.word);
        idx.append('\0');
        const QByteArray text = SensesOnLines(entry.meaning);
        if (dict.size() > qsizetype(0xFFFFFFFFu) - text.size())
            return Fail(idxPath, QStringLiteral("the meanings are too long for 32-bit offsets"));
        appendBigEndian32(idx, quint32(dict.size()));
        appendBigEndian32(idx, quint32(text.size()));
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
    return QList<ExportFile> {{QStringLiteral(".ifo"), ifo}, {QStringLiteral(".idx"), idx},
                              {QStringLiteral(".dict.dz"), *zipped}, {QStringLiteral(".syn"), syn.bytes}};
}
