#include "dictionarysession.h"

const DictionarySession *DictionarySession::tableReader = nullptr;

DictionarySession::~DictionarySession()
{
    if (tableReader == this)
        tableReader = nullptr;
}

StoreStatus DictionarySession::open(const QString &path)
{
    // Lets go of the old table first, so that it and the new one are never
    // held together.
    shown = {};
    const StoreStatus read = ReadDictionaryFile(path);
    shown = DictLines;
    shownPath = path;
    tableReader = this;
    return read;
}

StoreStatus DictionarySession::claimStoreTable()
{
    if (tableReader == this)
        return {};
    // Another window has read since this one: read this window's file again,
    // and go on only when it still holds what this window shows, so that
    // positions in the list name the same lines in the table.
    const StoreStatus read = ReadDictionaryFile(shownPath);
    tableReader = nullptr;
    if (!read.ok())
        return read;
    if (!(DictLines == shown))
        return StoreStatus::changed(shownPath, QStringLiteral("changed by another window since it was read"));
    tableReader = this;
    return {};
}

StoreStatus DictionarySession::change(const std::function<StoreStatus()> &storeChange, qsizetype selectAfter)
{
    StoreStatus status = claimStoreTable();
    if (!status.ok())
        return status;
    // The store changes its table in place; a second holder would make it copy.
    shown = {};
    status = storeChange();
    shown = DictLines;
    if (status.ok())
        emit changed(status.position >= 0 ? status.position : selectAfter);
    return status;
}

StoreStatus DictionarySession::remove(qsizetype position)
{
    // The entry before the removed one; the first when nothing was selected.
    return change([position] { return RemoveEntry(position); }, position - 1);
}

StoreStatus DictionarySession::add(const QString &word, const QString &meaning)
{
    return change([&] { return InsertEntry(word, meaning); }, -1);
}

StoreStatus DictionarySession::replace(qsizetype position, const QString &word, const QString &meaning)
{
    return change([&] { return ReplaceEntry(position, word, meaning); }, -1);
}

StoreStatus DictionarySession::importEntries(const PreparedImport &prepared, NewEntries &added)
{
    return change(
        [&] {
            added = SelectNewEntries(prepared, DictLines);
            return InsertEntries(added.entries);
        },
        0);
}
