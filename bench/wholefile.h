#pragma once

#include "benchfailure.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

/// Writes bytes as the whole file at path. Throws BenchFailure.
inline void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw BenchFailure {QStringLiteral("%1: %2").arg(path, file.errorString())};
}
