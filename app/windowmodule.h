#pragma once

#include "app/windowentry.h"
#include "store/failure.h"

/// The window module's entry, loaded from beside the program (a build or a
/// portable copy) or from its installed folder. program is the program as
/// started, argv[0]. A module that cannot be found or loaded is a Failure
/// naming it.
Result<WindowMain> LoadWindowModule(const char *program);
