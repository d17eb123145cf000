#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>

// Language data files of sorted lines, read where they lie: a question reads
// a few short lines scattered over megabytes, and only the pages read are
// brought in.

/// A file mapped whole for reading, or no bytes when it cannot be. The
/// files are the system's, which a package upgrade replaces rather than
/// rewrites, so a mapping is not cut short under the reader.
class MappedFile
{
public:
    explicit MappedFile(const QString &path);

    QByteArrayView bytes() const { return mapped; }

private:
    std::unique_ptr<QFile> file;
    QByteArrayView mapped;
};

/// The line that starts at offset, without its LF; empty past the end.
QByteArrayView LineAt(QByteArrayView bytes, qint64 offset);

/// The line of bytes, from start on sorted by their bytes, whose text up to
/// separator is key; empty when none. A binary search, each step reading
/// the first line that starts in the half.
QByteArrayView FindSortedLine(QByteArrayView bytes, qint64 start, QByteArrayView key, char separator);
