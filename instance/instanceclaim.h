#pragma once

#include "instance/requestserver.h"
#include "store/failure.h"

#include <memory>

/// Hands word to the program already running for this user or, when none
/// runs, makes this process that program: the server returned listens for
/// later starts. Null when word was handed over. Any number of starts at
/// once leave one server and hand it every word. Needs an application object.
Result<std::unique_ptr<RequestServer>> ServeOrHandOver(const QString &word);
