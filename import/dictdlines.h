#pragma once

#include "import/dictdindex.h"
#include "import/sourcecontent.h"

/// The lines of a dictd dictionary as the import writes them, from its
/// records in index order: the records of one head word (letter case
/// ignored) make one entry, where the first of them is, with the head word as
/// ImportHeadWord makes it and the meaning as JoinMeaning does. The lines need
/// not ascend. Progress is called with the records looked at, twice over;
/// false cancels.
Result<SourceEntries> MakeDictdLines(const QList<DictdRecord> &records, const Progress &progress);
