#include "exportdictionary.h"

#include "exportentries.h"
#include "formats.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <filesystem>
#include <memory>

namespace {

Result<QList<ExportFile>> formatFiles(ExportFormat format, const QList<ExportEntry> &entries, const QString &output,
                                      const ExportOptions &options, const ExportProgress &progress)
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

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
}

// A new file beside path under a name of its own. Unlike a temporary file's,
// its permissions are a new file's, so a server reading as another user can
// read what is exported.
std::unique_ptr<QFile> openPartFile(const QString &path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto file = std::make_unique<QFile>(
            path + QStringLiteral(".part-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!file->exists())
            return file;
    }
    return std::make_unique<QFile>(path);
}

// Writes each file under a part name beside its own, then gives each its
// name; on any failure removes what it wrote, renamed files among them.
Result<> writeAll(const QString &output, const QList<ExportFile> &files)
{
    std::vector<std::unique_ptr<QFile>> parts;
    const auto fail = [&parts](const QString &path, const QString &why) {
        for (const std::unique_ptr<QFile> &part : parts)
            part->remove();
        return Fail(path, QStringLiteral("could not be written: %1").arg(why));
    };
    for (const ExportFile &file : files) {
        const QString path = output + file.suffix;
        parts.push_back(openPartFile(path));
        QFile &part = *parts.back();
        if (!part.isOpen())
            return fail(path, part.errorString());
        if (part.write(file.bytes) != file.bytes.size() || !part.flush())
            return fail(path, part.errorString());
        part.close();
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const QString path = output + files[qsizetype(i)].suffix;
        std::error_code error;
        std::filesystem::rename(nativePath(parts[i]->fileName()), nativePath(path), error);
        if (!error)
            continue;
        for (size_t done = 0; done < i; ++done)
            QFile::remove(output + files[qsizetype(done)].suffix);
        parts.erase(parts.begin(), parts.begin() + qsizetype(i));
        return fail(path, QString::fromStdString(error.message()));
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

ExportProgress PartOf(const ExportProgress &whole, double from, double to)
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
    QString line = QStringLiteral("exported %1 entries to %2").arg(summary.entries).arg(names.join(QStringLiteral(", ")));
    if (summary.leftOut > 0)
        line += QStringLiteral(", %1 lines without a head word left out").arg(summary.leftOut);
    return line;
}
