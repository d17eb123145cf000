#pragma once

#include "sourceentry.h"

/// A dictd dictionary from its .index file, with the .dict.dz or .dict file
/// beside it.
SourceRead ReadDictd(const QString &indexPath, const ImportProgress &progress);
