#include "domain/headwordposition.h"

#include "store/linetable.h"

qsizetype HeadWordPosition(const LineTable &table, const QString &word)
{
    const qsizetype first = table.findExact(word);
    if (first < 0 || table.headWord(first) == word)
        return first;
    // Another case came first ("May" before "may"): rare enough to look
    // through the table for the very word.
    for (qsizetype position = 0; position < table.size(); ++position) {
        if (table.headWord(position) == word)
            return position;
    }
    return -1;
}
