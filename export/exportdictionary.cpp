#include "export/exportdictionary.h"

#include "export/exportentries.h"
#include "export/formats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace {

Result<QList<ExportFile>> formatFiles(ExportFormat format, const QList<ExportEntry> &entries, const QString &output,
                                      const ExportOptions &options, const Progress &progress)
{
    if (format == ExportFormat::StarDict)
        return StarDictFiles(entries, output, options, progress);
    if (format == ExportFormat::Dictd)
        return DictdFiles(entries, output, options, progress);
    return TsvFiles(entries);
}

// What share of the work reading the entries is: the rest compresses them
// and, for StarDict, finds their forms.
double entriesShare(ExportFormat format)
{
    return format == ExportFormat::StarDict ? 0.2 : format == ExportFormat::Dictd ? 0.3 : 1.0;
}

// Writes each file beside its name, then, all written, gives each its name,
// each reaching the disk before it does; on any failure removes what it
// wrote, the files already renamed among them.
Result<> writeAll(const QString &output, const QList<ExportFile> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> saves;
    const auto fail = [&saves](Failure::Kind kind, const QString &path, const QString &why) {
        for (const std::unique_ptr<QSaveFile> &save : saves)
            save->cancelWriting();
        return Fail(kind, path, QStringLiteral("could not be written: %1").arg(why));
    };
    for (const ExportFile &file : files) {
        const QString path = output + file.suffix;
        saves.push_back(std::make_unique<QSaveFile>(path));
        QSaveFile &save = *saves.back();
        // Only ever the whole file under its name, never one written in place.
        save.setDirectWriteFallback(false);
        if (!save.open(QIODevice::WriteOnly))
            return fail(Failure::Kind::CannotWrite, path, save.errorString());
        // A write the disk takes only in part sets no error of its own.
        if (save.write(file.bytes) != file.bytes.size() || !save.flush())
            return fail(Failure::Kind::CannotWrite, path,
                        save.error() == QFileDevice::NoError ? QStringLiteral("the disk may be full")
                                                             : save.errorString());
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        QSaveFile &save = *saves[size_t(i)];
        if (save.commit())
            continue;
        const QString why = save.errorString();
        for (qsizetype done = 0; done < i; ++done)
            QFile::remove(output + files[done].suffix);
        return fail(Failure::Kind::CannotReplace, output + files[i].suffix, why);
    }
    return {};
}

} // namespace

Result<ExportSummary> ExportDictionary(const LineTable &table, ExportFormat format, const QString &output,
                                       const ExportOptions &options, const Progress &progress)
{
    const QFileInfo outputInfo(output);
    if (outputInfo.fileName().isEmpty())
        return FailBadInput(Failure::Kind::Refused, output, QStringLiteral("names a folder, not the files to write"));
    const QFileInfo folder(outputInfo.absolutePath());
    if (!folder.isDir())
        return Fail(Failure::Kind::Missing, folder.filePath(), QStringLiteral("the folder does not exist"));

    const double share = entriesShare(format);
    const Result<QList<ExportEntry>> entries = ExportEntries(table, PartOf(progress, 0, share));
    if (!entries)
        return std::unexpected(entries.error());
    ExportOptions named = options;
    if (named.title.trimmed().isEmpty())
        named.title = outputInfo.fileName();
    const Result<QList<ExportFile>> files = formatFiles(format, *entries, output, named, PartOf(progress, share, 1));
    if (!files)
        return std::unexpected(files.error());
    if (Result<> written = writeAll(output, *files); !written)
        return std::unexpected(written.error());
    if (progress)
        progress(table.size(), table.size());

    ExportSummary summary;
    summary.entries = entries->size();
    summary.leftOut = table.size() - entries->size();
    for (const ExportFile &file : *files)
        summary.files.append(output + file.suffix);
    return summary;
}

Progress PartOf(const Progress &whole, double from, double to)
{
    if (!whole)
        return {};
    constexpr qint64 Scale = 1'000'000;
    return [whole, from, to](qint64 done, qint64 total) {
        const double fraction = total > 0 ? double(done) / double(total) : 1.0;
        return whole(qint64((from + (to - from) * fraction) * Scale), Scale);
    };
}

QString ExportSummaryLine(const ExportSummary &summary)
{
    QStringList names;
    for (const QString &file : summary.files)
        names.append(QFileInfo(file).fileName());
    QString line =
        QStringLiteral("exported %1 entries to %2").arg(summary.entries).arg(names.join(QStringLiteral(", ")));
    if (summary.leftOut > 0)
        line += QStringLiteral(", %1 lines without a head word left out").arg(summary.leftOut);
    return line;
}
