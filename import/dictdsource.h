#pragma once

#include "import/sourcecontent.h"

/// A dictd dictionary from its .index file, with the .dict.dz or .dict file
/// beside it.
/// withTranslations: each entry lists its translations too.
Result<SourceEntries> ReadDictd(const QString &indexPath, bool withTranslations, const Progress &progress);
