#include "exportdictionary.h"

#include "exportentries.h"
#include "formats.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>

namespace {

Result<QList<ExportFile>> formatFiles(ExportFormat format, const QList<ExportEntry> &entries, const QString &output,
                                      const ExportOptions &options)
{
    if (format == ExportFormat::StarDict)
        return StarDictFiles(entries, output, options);
    if (format == ExportFormat::Dictd)
        return DictdFiles(entries, output, options);
    return TsvFiles(entries);
}

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
}

// Writes each file to a temporary beside its name, then gives each its name;
// on any failure removes what it wrote, the files renamed already among them.
Result<> writeAll(const QString &output, const QList<ExportFile> &files)
{
    std::vector<std::unique_ptr<QTemporaryFile>> temporaries;
    for (const ExportFile &file : files) {
        const QString path = output + file.suffix;
        auto temporary = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
        if (!temporary->open())
            return Fail(path, QStringLiteral("could not be written: %1").arg(temporary->errorString()));
        if (temporary->write(file.bytes) != file.bytes.size() || !temporary->flush())
            return Fail(path, QStringLiteral("could not be written: %1").arg(temporary->errorString()));
        temporary->close();
        temporaries.push_back(std::move(temporary));
    }
    for (size_t i = 0; i < temporaries.size(); ++i) {
        const QString path = output + files[qsizetype(i)].suffix;
        std::error_code error;
        std::filesystem::rename(nativePath(temporaries[i]->fileName()), nativePath(path), error);
        if (!error) {
            temporaries[i]->setAutoRemove(false);
            continue;
        }
        for (size_t done = 0; done < i; ++done)
            QFile::remove(output + files[qsizetype(done)].suffix);
        return Fail(path, QStringLiteral("could not be written: %1").arg(QString::fromStdString(error.message())));
    }
    return {};
}

} // namespace

Result<ExportSummary> ExportDictionary(const LineTable &table, ExportFormat format, const QString &output,
                                       const ExportOptions &options, const ExportProgress &progress)
{
    const QFileInfo outputInfo(output);
    if (outputInfo.fileName().isEmpty())
        return FailBadInput(output, QStringLiteral("names a folder, not the files to write"));
    const QFileInfo folder(outputInfo.absolutePath());
    if (!folder.isDir())
        return Fail(folder.filePath(), QStringLiteral("the folder does not exist"));

    const Result<QList<ExportEntry>> entries = ExportEntries(table, progress);
    if (!entries)
        return std::unexpected(entries.error());
    ExportOptions named = options;
    if (named.title.trimmed().isEmpty())
        named.title = outputInfo.fileName();
    const Result<QList<ExportFile>> files = formatFiles(format, *entries, output, named);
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

QString ExportSummaryLine(const ExportSummary &summary)
{
    QStringList names;
    for (const QString &file : summary.files)
        names.append(QFileInfo(file).fileName());
    QString line = QStringLiteral("exported %1 entries to %2").arg(summary.entries).arg(names.join(QStringLiteral(", ")));
    if (summary.leftOut > 0)
        line += QStringLiteral(", %1 lines without a head word left out").arg(summary.leftOut);
    return line;
}
