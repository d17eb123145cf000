#include "newentries.h"

#include <QSet>

NewEntries SelectNewEntries(const PreparedImport &prepared, const LineTable &table)
{
    QSet<QString> existing;
    existing.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i)
        existing.insert(table.headWord(i).toLower());

    NewEntries added;
    added.unrepresentable = prepared.unrepresentableEntries;
    added.entries.reserve(prepared.entries.size());
    for (const ImportEntry &entry : prepared.entries) {
        if (existing.contains(entry.word))
            ++added.skippedExisting;
        else
            added.entries.append({entry.word, entry.meaning});
    }
    return added;
}

QString ImportSummary(const NewEntries &added)
{
    return QStringLiteral("added %1, skipped %2 existing, %3 entries not representable in Windows-1252")
        .arg(added.entries.size())
        .arg(added.skippedExisting)
        .arg(added.unrepresentable);
}
