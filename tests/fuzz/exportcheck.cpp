#include "exportcheck.h"

#include "export/exportdictionary.h"
#include "inputfile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString checkTsv(const QByteArray &tsv, qsizetype entries)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8(tsv);
    if (utf8.hasError())
        return QStringLiteral("the TSV is not UTF-8");
    // The piece after the last line's LF is empty.
    const QList<QByteArray> lines = tsv.split('\n');
    if (lines.size() != entries + 1 || !lines.last().isEmpty())
        return QStringLiteral("the TSV does not hold one line for each of its %1 entries").arg(entries);
    for (qsizetype i = 0; i < entries; ++i) {
        if (lines[i].count('\t') != 1)
            return QStringLiteral("a TSV line without its one TAB: ") + QString::fromUtf8(lines[i]);
    }
    return {};
}

} // namespace

QString CheckKvxExport(const QString &folder, QByteArrayView input)
{
    const QString path = folder + QStringLiteral("/en-id.kvx");
    if (!writeInput(path, input))
        return QStringLiteral("the input could not be put at %1").arg(path);
    const Result<LineTable> table = ReadLineTable(path);
    if (!table)
        return QStringLiteral("the file did not read: ") + table.error().describe();

    const QString output = folder + QStringLiteral("/exported");
    const Result<ExportSummary> tsv = ExportDictionary(*table, ExportFormat::Tsv, output, {});
    if (!tsv)
        return QStringLiteral("the TSV export failed: ") + tsv.error().describe();
    if (tsv->entries + tsv->leftOut != table->size())
        return QStringLiteral("the export counts %1 entries and %2 left out of %3 lines")
            .arg(tsv->entries)
            .arg(tsv->leftOut)
            .arg(table->size());
    if (QString problem = checkTsv(readBack(output + QStringLiteral(".tsv")), tsv->entries); !problem.isEmpty())
        return problem;
    // Either language's forms for the .syn, as the number of lines falls.
    ExportOptions options;
    options.language = table->size() % 2 ? Language::Indonesian : Language::English;
    const Result<ExportSummary> stardict = ExportDictionary(*table, ExportFormat::StarDict, output, options);
    if (!stardict)
        return QStringLiteral("the StarDict export failed: ") + stardict.error().describe();
    if (stardict->entries != tsv->entries)
        return QStringLiteral("the StarDict export holds %1 entries, the TSV %2")
            .arg(stardict->entries)
            .arg(tsv->entries);
    return {};
}
