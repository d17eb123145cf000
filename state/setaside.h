#pragma once

#include "store/failure.h"

/// Moves the file at path out of the way, to path.damaged (replacing an
/// older one), so that a fresh one can take its place; gives the new name.
Result<QString> SetAsideDamaged(const QString &path);
