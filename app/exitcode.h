#pragma once

#include "store/failure.h"

/// The program's exit status for a failure: 2 for a bad command line, a bad
/// source or a cancel (nothing was written), 1 for a dictionary file that
/// could not be read or written.
int ExitCode(const Failure &failure);

/// 0 on success, otherwise as above.
int ExitCode(const Result<> &outcome);

/// ExitCode(outcome), the failure said on stderr first.
int ReportedExitCode(const Result<> &outcome);
