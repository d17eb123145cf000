#pragma once

#include "app/commandline.h"
#include "store/failure.h"

/// Reads the request's sources and adds their new head words to its FILE in
/// one write, printing a summary on stdout and, on a terminal, a progress bar
/// on stderr. A bad source or a cancel is a Failure with FILE untouched.
Result<> RunImportCommand(const ImportRequest &request);
