#include "frmmain.h"

#include "dictionary.h"

const frmMain *frmMain::tableReader = nullptr;

void frmMain::rememberShownTable(const QString &path)
{
    shownLines = DictLines;
    shownPath = path;
    tableReader = this;
}

StoreStatus frmMain::claimStoreTable()
{
    if (tableReader == this)
        return {};
    // Another window has read since this one: read this window's file again,
    // and go on only when it still holds what this window shows, so that
    // positions in the list name the same lines in the table.
    const StoreStatus read = ReadDictionaryFile(shownPath);
    tableReader = nullptr;
    if (!read.ok)
        return read;
    if (DictLines != shownLines) {
        StoreStatus changed = StoreStatus::failure(shownPath, QStringLiteral("changed by another window since it was read"));
        changed.changedElsewhere = true;
        return changed;
    }
    rememberShownTable(shownPath);
    return {};
}
