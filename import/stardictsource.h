#pragma once

#include "import/sourcecontent.h"

/// A StarDict dictionary from its .ifo file, with the .idx (or .idx.gz),
/// .dict (or .dict.dz) and optional .syn files beside it.
/// withTranslations: each entry lists its translations too.
Result<SourceEntries> ReadStarDict(const QString &ifoPath, bool withTranslations, const Progress &progress);
