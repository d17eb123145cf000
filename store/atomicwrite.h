#pragma once

#include <QByteArrayView>
#include <QString>

/// Replaces the file at path with bytes, all or nothing: the bytes go to a
/// temporary file that takes the file's place only when all of them reached
/// the disk. Returns why it failed, or an empty string.
QString WriteFileAtomically(const QString &path, QByteArrayView bytes);
