#pragma once

// What every fuzz target does with an input: runs it through its check in
// a folder of its own, and stops on the first property that failed, as on a
// crash, so that libFuzzer saves the input.

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// A folder for the files of one target's inputs, in memory where there is
/// a file system there, as every input is written out.
inline const QTemporaryDir &FuzzFolder(const char *target)
{
    static const QTemporaryDir folder([target] {
        const QString shared = QStringLiteral("/dev/shm");
        const QString base = QFileInfo(shared).isWritable() ? shared : QDir::tempPath();
        return base + u'/' + QString::fromLatin1(target) + QStringLiteral("-XXXXXX");
    }());
    return folder;
}

inline QByteArrayView FuzzInput(const uint8_t *data, size_t size)
{
    return {reinterpret_cast<const char *>(data), qsizetype(size)};
}

/// Aborts with problem when there is one.
inline void StopOnProblem(const QString &problem)
{
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::abort();
}
