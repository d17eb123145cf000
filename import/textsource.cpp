#include "import/textsource.h"

#include "import/entrycollector.h"
#include "import/sourcefiles.h"
#include "import/windows1252text.h"
#include "store/windows1252.h"

Result<SourceEntries> ReadTextSource(const QString &path, TextEncoding encoding, bool withTranslations,
                                     const Progress &progress)
{
    const Result<SourceFile> read = ReadSourceFile(path);
    if (!read)
        return std::unexpected(read.error());
    const QByteArray &bytes = read->bytes;
    QList<SourceEntry> entries;
    const QList<QByteArrayView> lines = SplitLines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n % 512 == 0 && progress && !progress(n, lines.size()))
            return FailCancelled();
        const QByteArrayView line = lines[n];
        QString text;
        if (encoding == TextEncoding::Windows1252)
            text = DecodeWindows1252(line);
        else if (!DecodeUtf8(line, text))
            return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("line %1 is not UTF-8 text").arg(n + 1));
        if (text.trimmed().isEmpty())
            continue;
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("line %1 has no TAB between a word and its meaning").arg(n + 1));
        const QString meaning = TextLines(text.mid(tab + 1)).join(u' ');
        entries.append({text.first(tab), meaning, withTranslations ? SplitTranslations(meaning) : QStringList()});
    }
    return SourceEntries {std::move(entries), {}, 0, {}, {}, {}};
}
