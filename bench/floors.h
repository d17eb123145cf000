#pragma once

#include <QByteArrayView>
#include <QString>

// The physical floors the program's figures are held to, made with plain
// system calls and nothing of the program's own, each timed in milliseconds.
// Each throws BenchFailure when the system refuses.

/// Reads the file at path into one newly allocated buffer.
double FloorRaw(const QString &path);

/// FloorRaw, then the offset of every line: a memchr loop for CR LF.
double FloorSplit(const QString &path);

/// Replaces the file at path with bytes, atomically: a temporary file beside
/// it, written, fdatasync'ed and renamed over it.
double FloorWrite(const QString &path, QByteArrayView bytes);
