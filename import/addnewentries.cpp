#include "import/addnewentries.h"

#include "store/windows1252.h"

#include <QSet>

NewEntries SelectNewEntries(const PreparedImport &prepared, const LineTable &table)
{
    // The prepared head words are Windows-1252 bytes: one lower-cased into a
    // character Windows-1252 lacks can match none of them.
    QSet<QByteArray> existing;
    existing.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        QByteArray lowered;
        if (AppendWindows1252(table.headWord(i).toLower(), lowered))
            existing.insert(lowered);
    }
    const auto exists = [&existing](QByteArrayView word) {
        return existing.contains(QByteArray::fromRawData(word.data(), word.size()));
    };

    NewEntries added;
    added.unrepresentable = prepared.unrepresentableEntries;
    for (qsizetype i = 0; i < prepared.entries.size() && !existing.isEmpty(); ++i) {
        if (exists(prepared.entries.word(i)))
            ++added.skippedExisting;
    }
    // Mostly none are there already: then the lines are shared, not copied.
    if (added.skippedExisting == 0) {
        added.entries = prepared.entries;
        added.closeForms = prepared.closeFormWords.size();
        return added;
    }
    added.entries.reserve(prepared.entries.size() - added.skippedExisting, prepared.entries.bytes().size());
    for (qsizetype i = 0; i < prepared.entries.size(); ++i) {
        const QByteArrayView word = prepared.entries.word(i);
        if (exists(word))
            continue;
        added.entries.appendLine(prepared.entries.line(i));
        if (!prepared.closeFormWords.isEmpty()
            && prepared.closeFormWords.contains(QByteArray::fromRawData(word.data(), word.size())))
            ++added.closeForms;
    }
    return added;
}

Result<NewEntries> AddNewEntries(DictionaryFile &file, const PreparedImport &prepared)
{
    NewEntries added = SelectNewEntries(prepared, file.lines());
    if (const auto written = file.InsertEntries(added.entries); !written)
        return std::unexpected(written.error());
    return added;
}

QString ImportSummary(const NewEntries &added)
{
    return QStringLiteral("added %1, skipped %2 existing, %3 entries not representable in Windows-1252, "
                          "%4 meanings changed to close forms")
        .arg(added.entries.size())
        .arg(added.skippedExisting)
        .arg(added.unrepresentable)
        .arg(added.closeForms);
}
