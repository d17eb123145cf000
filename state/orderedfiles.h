#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// The dictionary files a whole read found in the program's order, as of
// their size and times. Only these are searched where they lie: the few
// lines a search reads say nothing of the order of the rest.

/// What a file's size and times tell of its bytes. A write sets the
/// status-change time (the creation time where there is none) to the clock,
/// and no program can set that back.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FileStamp &) const = default;
};

/// The stamp of the file at path, in milliseconds since the epoch; none
/// when it is not a file.
std::optional<FileStamp> StampOf(const QString &path);

/// The per-user cache folder: $XDG_CACHE_HOME/brenvik-dictionary, by default
/// ~/.cache/brenvik-dictionary.
QString userCacheFolder();

class OrderedFiles
{
public:
    /// The files noted in listFile. A note is taken only of a read that
    /// began `settled` after the file's last change: a file system's clock
    /// ticks coarsely, and a change in the tick the read saw would leave the
    /// stamp as it was.
    explicit OrderedFiles(QString listFile, std::chrono::milliseconds settled = std::chrono::seconds(2));

    /// Whether the file at path was found in order as it now stands.
    bool knows(const QString &path) const;

    /// Notes the file at path as in order, from a whole read that began at
    /// readBegan with the file stamped before; nothing when the file changed
    /// since, or so shortly before that a change could hide. A list that
    /// cannot be written is no error: the file is read whole again next time.
    void noteInOrder(const QString &path, const FileStamp &before, const QDateTime &readBegan);

private:
    QString listFile;
    std::chrono::milliseconds settled;
};
