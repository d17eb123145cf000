#pragma once

#include "sourceentry.h"

/// A StarDict dictionary from its .ifo file, with the .idx (or .idx.gz),
/// .dict (or .dict.dz) and optional .syn files beside it.
SourceRead ReadStarDict(const QString &ifoPath, const ImportProgress &progress);
