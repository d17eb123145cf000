#pragma once

#include <QByteArrayView>
#include <QString>

// The per-user state files, each given input as its bytes in folder. What is
// read, written and read again is what was read, but for a CR within a
// field, which the writer makes a space; a file that cannot be read is
// reported as bad input naming it. Each returns the first property that
// failed, or an empty string.

QString CheckHistoryFile(const QString &folder, QByteArrayView input);
QString CheckKeptWordsFile(const QString &folder, QByteArrayView input);

/// The window state: whatever the file holds, a geometry written over it
/// (the one read from it, else a sample) reads back as written.
QString CheckWindowStateFile(const QString &folder, QByteArrayView input);
