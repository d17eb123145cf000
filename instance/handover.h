#pragma once

#include "store/failure.h"

#include <QString>

/// Hands word to the program listening on socketPath, which shows its entry
/// ("" only brings its window to the front). False when no program listens
/// there; a Failure when one does but does not answer, or when word is too
/// long for a request (BadInput).
Result<bool> HandOver(const QString &word, const QString &socketPath);

/// The same to the program running for this user, on its socket.
Result<bool> HandOver(const QString &word);
