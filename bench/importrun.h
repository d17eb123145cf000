#pragma once

#include "synthetic.h"

#include <QByteArray>
#include <QString>

/// The real program, exec'd with `--import SOURCE --into FILE`: milliseconds
/// from exec to its exit, once it has printed expectedSummary. Throws
/// BenchFailure.
double TimedImport(const QString &source, const QString &into, const QString &expectedSummary);

/// The summary an import of every entry of a dictionary prints.
QString ImportedSummary(qsizetype entries);

/// The bytes of the file at path, which must hold every head word of
/// dictionary, in its order, one line each. Throws BenchFailure.
QByteArray CheckedResult(const QString &path, const SyntheticDictionary &dictionary);

/// A new empty file named file in a new folder, folder inside workFolder, so
/// that no lock or temporary file of one run meets the next. Throws
/// BenchFailure.
QString EmptyFileIn(const QString &workFolder, const QString &folder, const QString &file);
