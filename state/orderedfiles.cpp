#include "state/orderedfiles.h"

#include "state/tsvfields.h"
#include "store/atomicwrite.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Enough for every dictionary a user looks up in; the oldest note goes.
constexpr qsizetype MostNoted = 32;

struct Note
{
    QString path;
    FileStamp stamp;
};

QList<Note> notesIn(const QString &listFile)
{
    const Result<QByteArray> bytes = ReadIfPresent(listFile);
    if (!bytes)
        return {};
    // A damaged list is only a cache: it starts again.
    const Result<QList<QStringList>> records = TsvRecords(*bytes, 4, listFile);
    if (!records)
        return {};
    QList<Note> notes;
    for (const QStringList &fields : *records)
        notes.append({fields[0], {fields[1].toLongLong(), fields[2].toLongLong(), fields[3].toLongLong()}});
    return notes;
}

// The name a file is noted under, the same by every route to it; none for a
// name a list line cannot hold as it is.
std::optional<QString> notedName(const QString &path)
{
    const QString name = QFileInfo(path).canonicalFilePath();
    if (name.isEmpty() || name.contains(u'\t') || name.contains(u'\n') || name.contains(u'\r'))
        return std::nullopt;
    return name;
}

} // namespace

std::optional<FileStamp> StampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const auto changed = info.fileTime(QFileDevice::FileMetadataChangeTime);
    return FileStamp {info.size(), info.lastModified().toMSecsSinceEpoch(),
                      changed.isValid() ? changed.toMSecsSinceEpoch() : info.birthTime().toMSecsSinceEpoch()};
}

QString userCacheFolder()
{
    // A relative setting is invalid and ignored, as for the other XDG folders.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(base).filePath(QStringLiteral("brenvik-dictionary"));
}

OrderedFiles::OrderedFiles(QString listFile, std::chrono::milliseconds settled)
    : listFile(std::move(listFile))
    , settled(settled)
{ }

bool OrderedFiles::knows(const QString &path) const
{
    const std::optional<QString> name = notedName(path);
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!name || !stamp)
        return false;
    const QList<Note> notes = notesIn(listFile);
    return std::any_of(notes.cbegin(), notes.cend(),
                       [&](const Note &note) { return note.path == *name && note.stamp == *stamp; });
}

void OrderedFiles::noteInOrder(const QString &path, const FileStamp &before, const QDateTime &readBegan)
{
    const std::optional<QString> name = notedName(path);
    const qint64 lastChange = qMax(before.modified, before.changed);
    if (!name || StampOf(path) != before || lastChange > readBegan.toMSecsSinceEpoch() - settled.count())
        return;
    QList<Note> notes = notesIn(listFile);
    notes.removeIf([&](const Note &note) { return note.path == *name; });
    notes.prepend({*name, before});
    notes.resize(qMin(notes.size(), MostNoted));
    QByteArray bytes;
    for (const Note &note : notes)
        bytes += TsvLine({note.path, QString::number(note.stamp.size), QString::number(note.stamp.modified),
                          QString::number(note.stamp.changed)});
    if (QDir().mkpath(QFileInfo(listFile).path()))
        (void)WriteFileAtomically(listFile, bytes);
}
