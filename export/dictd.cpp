#include "export/dictzip.h"
#include "export/formats.h"

#include <algorithm>

namespace {

struct Headword
{
    QByteArray folded;
    QByteArray word;
    quint64 offset;
    quint64 length;
};

} // namespace

QByteArray DictdNumber(quint64 value)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray digits;
    do {
        digits.prepend(Digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

Result<QList<ExportFile>> DictdFiles(const QList<ExportEntry> &entries, const QString &output,
                                     const ExportOptions &options, const Progress &progress)
{
    QByteArray dict;
    QList<Headword> index;
    index.reserve(entries.size() + 5);
    const auto add = [&](const QByteArray &word, const QByteArray &text) {
        index.append({DictdFolded(word), word, quint64(dict.size()), quint64(text.size())});
        dict.append(text);
    };
    // The server shows an entry's text whole, its head word first as dictfmt
    // writes it; the headers are entries too, the server taking a database's
    // name from the first line of 00-database-short.
    const auto header = [&](const QByteArray &name, const QString &value) { add(name, value.toUtf8() + "\n"); };
    header("00-database-short", options.title.simplified());
    header("00-database-info", options.description.isEmpty() ? options.title : options.description);
    header("00-database-url", options.url.isEmpty() ? QStringLiteral("unknown") : options.url);
    // Every character of a word counts, and the text is UTF-8.
    header("00-database-allchars", {});
    header("00-database-utf8", {});
    for (const ExportEntry &entry : entries) {
        QByteArray text = entry.word + '\n';
        for (const QByteArray &line : entry.meaning.split('\n'))
            text += "   " + line + '\n';
        add(entry.word, text);
    }
    std::stable_sort(index.begin(), index.end(), [](const Headword &a, const Headword &b) {
        return a.folded != b.folded ? a.folded < b.folded : a.word < b.word;
    });

    const QString indexPath = output + QStringLiteral(".index");
    QByteArray indexText;
    for (const Headword &entry : std::as_const(index)) {
        // A word with a TAB or line break would break its index line.
        if (entry.word.contains('\t') || entry.word.contains('\n') || entry.word.contains('\r'))
            return FailBadInput(
                Failure::Kind::NotRepresentable, indexPath,
                QStringLiteral("the head word \"%1\" holds a TAB or line break").arg(QString::fromUtf8(entry.word)));
        indexText += entry.word + '\t' + DictdNumber(entry.offset) + '\t' + DictdNumber(entry.length) + '\n';
    }
    Result<QByteArray> zipped = Dictzip(dict, output + QStringLiteral(".dict.dz"), progress);
    if (!zipped)
        return std::unexpected(zipped.error());
    return QList<ExportFile> {{QStringLiteral(".index"), indexText}, {QStringLiteral(".dict.dz"), *zipped}};
}
