#pragma once

#include <QByteArrayView>
#include <QString>

// The physical floors the program's figures are held to, made with plain
// system calls and nothing of the program's own, each timed in milliseconds.
// Each throws BenchFailure when the system refuses.

/// Where a floor's buffer comes from. A program timed in this process reuses
/// the memory this process freed before; one started as a process of its own
/// gets fresh pages from the system, and pays for their first touch.
enum class Pages { Reused, Fresh };

/// Reads the file at path into one newly allocated buffer.
double FloorRaw(const QString &path, Pages pages = Pages::Reused);

/// FloorRaw, then the offset of every line: a memchr loop for CR LF.
double FloorSplit(const QString &path, Pages pages = Pages::Reused);

/// FloorRaw of a gzip file of one member, unpacked into one newly allocated
/// buffer of the size it states.
double FloorGunzip(const QString &path, Pages pages = Pages::Reused);

/// Replaces the file at path with bytes, atomically: a temporary file beside
/// it, written, fdatasync'ed and renamed over it.
double FloorWrite(const QString &path, QByteArrayView bytes);
