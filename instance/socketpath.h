#pragma once

#include "store/failure.h"

#include <QString>

/// The socket the running program listens on for this user:
/// brenvik-dictionary/instance in $XDG_RUNTIME_DIR, or, when that is unset,
/// in a folder of the user's own in the temporary folder. A Failure when
/// there is no such folder to be had.
Result<QString> InstanceSocketPath();

/// Makes the folder that holds socketPath, reachable by its owner alone.
Result<> MakeSocketFolder(const QString &socketPath);
