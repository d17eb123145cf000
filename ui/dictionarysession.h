#pragma once

#include "changestep.h"
#include "dictionary.h"
#include "newentries.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

// What one window shows and changes: its dictionary file's table, kept in step
// with every change the window makes. The store holds one table for the whole
// program; before a change the session makes sure it is this window's.
class DictionarySession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DictionarySession() override;

    /// The lines the window shows.
    const LineTable &lines() const { return shown; }
    const QString &path() const { return shownPath; }

    /// Reads path; on failure the table is empty. The history starts afresh.
    StoreStatus open(const QString &path);

    // Each change below, when it succeeds, raises changed with the position
    // the window should select. A change refused because the file changed
    // elsewhere leaves the table as it was: tell the user, then reload().

    StoreStatus remove(qsizetype position);
    /// Adds word TAB meaning in its ordered place.
    StoreStatus add(const QString &word, const QString &meaning);
    /// Replaces the line at position by word TAB meaning in its ordered place.
    StoreStatus replace(qsizetype position, const QString &word, const QString &meaning);
    /// Adds, in one write, the prepared entries whose head words the table
    /// lacks (letter case ignored), then selects the first entry; added says
    /// what was written and left out.
    StoreStatus importEntries(const PreparedImport &prepared, NewEntries &added);

    // The changes above, latest first, can be taken back and made again until
    // the next open. A step the store refuses stays where it was.

    StoreStatus undo();
    StoreStatus redo();
    const QUndoStack &history() const { return steps; }

    /// Rewrites the file by splice, as a step of the history does.
    void applyStep(const Splice &splice);

    /// Asks the window to read the file again.
    void reload() { emit reloadRequested(); }
    /// Asks the window to select position; -1 clears the selection.
    void select(qsizetype position) { emit selectRequested(position); }

signals:
    void changed(qsizetype selectPosition);
    void reloadRequested();
    void selectRequested(qsizetype position);

private:
    StoreStatus claimStoreTable();
    StoreStatus change(const std::function<StoreStatus()> &storeChange, qsizetype selectAfter);
    void remember(const Splice &forward, Splice backward);
    // One step back (undo) or forward (redo) in the history.
    StoreStatus walk(bool back);

    LineTable shown;
    QString shownPath;
    QUndoStack steps;
    // The file before the last change, when that change tidied it.
    QByteArray untidyBefore;
    // What the step undone or redone last met; while skippingStep a step
    // only moves the history's index back.
    StoreStatus stepStatus;
    bool skippingStep = false;
    // The session whose read or change last filled the store's table.
    static const DictionarySession *tableReader;
};
