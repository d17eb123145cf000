#include "import/textsource.h"

#include "import/entrycollector.h"
#include "import/sourcefiles.h"
#include "import/windows1252text.h"
#include "store/tsvcodec.h"
#include "store/windows1252.h"

namespace {

std::unexpected<Failure> noTab(const QString &path, qsizetype line)
{
    return FailBadInput(Failure::Kind::Damaged, path,
                        QStringLiteral("line %1 has no TAB between a word and its meaning").arg(line));
}

SourceEntry entryOf(const QString &word, const QString &meaning, bool withTranslations)
{
    const QString joined = TextLines(meaning).join(u' ');
    return {word, joined, withTranslations ? SplitTranslations(joined) : QStringList()};
}

// The program's own files are never quoted: a meaning may begin with a quote.
Result<QList<SourceEntry>> kvxEntries(const QString &path, QByteArrayView bytes, bool withTranslations,
                                      const Progress &progress)
{
    QList<SourceEntry> entries;
    const QList<QByteArrayView> lines = SplitLines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n % 512 == 0 && progress && !progress(n, lines.size()))
            return FailCancelled();
        const QString text = DecodeWindows1252(lines[n]);
        if (text.trimmed().isEmpty())
            continue;
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            return noTab(path, n + 1);
        entries.append(entryOf(text.first(tab), text.mid(tab + 1), withTranslations));
    }
    return entries;
}

// A spreadsheet saves a field with a TAB, a line break or a quote in quotes;
// any further fields belong to the meaning, as its TABs did.
Result<QList<SourceEntry>> tsvEntries(const QString &path, QByteArrayView bytes, bool withTranslations,
                                      const Progress &progress)
{
    QString text;
    if (!DecodeUtf8(bytes, text)) {
        const QList<QByteArrayView> lines = SplitLines(bytes);
        qsizetype n = 0;
        while (n + 1 < lines.size() && DecodeUtf8(lines[n], text))
            ++n;
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("line %1 is not UTF-8 text").arg(n + 1));
    }
    QList<SourceEntry> entries;
    qsizetype line = 1;
    for (qsizetype at = 0, records = 0; at < text.size(); ++records) {
        if (records % 512 == 0 && progress && !progress(at, text.size()))
            return FailCancelled();
        const TsvRecord record = TsvRecordAt(text, at);
        if (!QStringView(text).sliced(at, record.next - at).trimmed().isEmpty()) {
            if (record.fields.size() < 2)
                return noTab(path, line);
            entries.append(entryOf(record.fields.first(), record.fields.mid(1).join(u'\t'), withTranslations));
        }
        line += record.lines;
        at = record.next;
    }
    return entries;
}

} // namespace

Result<SourceEntries> ReadTextSource(const QString &path, TextEncoding encoding, bool withTranslations,
                                     const Progress &progress)
{
    const Result<SourceFile> read = ReadSourceFile(path);
    if (!read)
        return std::unexpected(read.error());
    Result<QList<SourceEntry>> entries = encoding == TextEncoding::Windows1252
        ? kvxEntries(path, read->bytes, withTranslations, progress)
        : tsvEntries(path, read->bytes, withTranslations, progress);
    if (!entries)
        return std::unexpected(entries.error());
    return SourceEntries {std::move(*entries), {}, 0, {}, {}, {}};
}
