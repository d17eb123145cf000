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
    steps.clear();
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
    // Kept so that undo can give back the very bytes; the change's own check
    // makes sure the file still holds them when it writes.
    untidyBefore.clear();
    if (DictFileIsUntidy()) {
        if (status = ReadFileBytes(untidyBefore); !status.ok())
            return status;
    }
    // The store changes its table in place; a second holder would make it copy.
    shown = {};
    status = storeChange();
    shown = DictLines;
    if (status.ok())
        emit changed(status.position >= 0 ? status.position : selectAfter);
    return status;
}

void DictionarySession::remember(const Splice &forward, Splice backward)
{
    backward.file = untidyBefore;
    steps.push(new ChangeStep(*this, forward, backward));
}

StoreStatus DictionarySession::remove(qsizetype position)
{
    // Nothing selected: every entry is written back and none removed.
    const bool removes = position >= 0 && position < shown.size();
    const QByteArray removed = removes ? shown.lineBytes(position).toByteArray() : QByteArray();
    // The entry before the removed one; the first when nothing was selected.
    const StoreStatus status = change([position] { return RemoveEntry(position); }, position - 1);
    if (status.ok() && removes)
        remember({position, -1, {}, {}}, {-1, position, removed, {}});
    return status;
}

StoreStatus DictionarySession::add(const QString &word, const QString &meaning)
{
    const StoreStatus status = change([&] { return InsertEntry(word, meaning); }, -1);
    if (status.ok()) {
        const QByteArray added = shown.lineBytes(status.position).toByteArray();
        remember({-1, status.position, added, {}}, {status.position, -1, {}, {}});
    }
    return status;
}

StoreStatus DictionarySession::replace(qsizetype position, const QString &word, const QString &meaning)
{
    const bool replaces = position >= 0 && position < shown.size();
    const QByteArray old = replaces ? shown.lineBytes(position).toByteArray() : QByteArray();
    const StoreStatus status = change([&] { return ReplaceEntry(position, word, meaning); }, -1);
    if (status.ok()) {
        const QByteArray written = shown.lineBytes(status.position).toByteArray();
        if (replaces)
            remember({position, status.position, written, {}}, {status.position, position, old, {}});
        else
            remember({-1, status.position, written, {}}, {status.position, -1, {}, {}});
    }
    return status;
}

void DictionarySession::applyStep(const Splice &splice)
{
    if (skippingStep)
        return;
    stepStatus = change(
        [&splice] {
            if (!splice.file.isEmpty())
                return RestoreFile(splice.file);
            return SpliceLine(splice.removeAt, splice.insertAt, splice.line);
        },
        splice.insertAt >= 0 ? splice.insertAt : splice.removeAt - 1);
}

StoreStatus DictionarySession::undo()
{
    return walk(true);
}

StoreStatus DictionarySession::redo()
{
    return walk(false);
}

StoreStatus DictionarySession::walk(bool back)
{
    if (back ? !steps.canUndo() : !steps.canRedo())
        return {};
    back ? steps.undo() : steps.redo();
    if (!stepStatus.ok()) {
        // Nothing was written: the step goes back to where it was.
        skippingStep = true;
        back ? steps.redo() : steps.undo();
        skippingStep = false;
    }
    return stepStatus;
}

StoreStatus DictionarySession::importEntries(const PreparedImport &prepared, NewEntries &added)
{
    const StoreStatus status = change(
        [&] {
            added = SelectNewEntries(prepared, DictLines);
            return InsertEntries(added.entries);
        },
        0);
    // The lines moved: the positions the history holds name others now.
    if (status.ok())
        steps.clear();
    return status;
}
