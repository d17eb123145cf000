#pragma once

#include "store/failure.h"

#include <QLockFile>
#include <QString>

/// The lock file beside the dictionary at dictPath that every save holds
/// while it checks and writes the file.
QString SaveLockPath(const QString &dictPath);

/// Takes lock, made on SaveLockPath(dictPath), waiting about two seconds for
/// another save to finish. A lock left by a killed process is cleared, with
/// the temporary file its unfinished save may have left. Fails, saying why,
/// when the lock cannot be had.
Result<> TakeSaveLock(QLockFile &lock, const QString &dictPath);
