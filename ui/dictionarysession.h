#pragma once

#include "dictionaryfile.h"
#include "addnewentries.h"

#include <QObject>

#include <optional>
#include <vector>

// What one window shows and changes: its own open dictionary, the entry
// shown, and the history of the changes made to it. It tells its observers
// when the table was replaced and which entry is current; a change made
// through it is written to the file before anything is shown of it.
class DictionarySession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const LineTable &lines() const { return file.lines(); }
    const QString &path() const { return file.path(); }
    /// Why the last read failed; none when it succeeded.
    const std::optional<Failure> &readFailure() const { return unread; }

    /// The entry shown; -1 when none.
    qsizetype current() const { return currentPosition; }
    /// Makes position the entry shown (-1 for none); a position that names
    /// no entry changes nothing.
    void setCurrent(qsizetype position);

    /// Reads path and shows its first entry; on failure the table is empty.
    /// The history starts afresh.
    Result<> open(const QString &path);

    // Each change below, when it succeeds, shows the entry it wrote (or the
    // one the change leaves in view). A change refused because the file
    // changed elsewhere reads the file again first: then tell the user, and
    // readFailure() says whether that read failed.

    Result<> remove(qsizetype position);
    /// Adds word TAB meaning in its ordered place.
    Result<> add(const QString &word, const QString &meaning);
    /// Replaces the line at position by word TAB meaning in its ordered place.
    Result<> replace(qsizetype position, const QString &word, const QString &meaning);
    /// Adds, in one write, the entries SelectNewEntries chose from this
    /// table, then shows the first entry. The write is one step of the
    /// history, named after source; its undo puts the file's bytes back as
    /// they were. With no entries nothing is written.
    Result<> importEntries(const NewEntries &added, const QString &source);

    // The changes above, latest first, can be taken back and made again
    // until the next open. A step whose write fails stays where it was.

    Result<> undo();
    Result<> redo();
    bool canUndo() const { return !undoSteps.empty(); }
    bool canRedo() const { return !redoSteps.empty(); }
    /// What an undo or a redo would take back or make again, as the user
    /// reads it: tambah "word"; empty when there is nothing to.
    QString undoDescription() const { return undoSteps.empty() ? QString() : undoSteps.back().what; }
    QString redoDescription() const { return redoSteps.empty() ? QString() : redoSteps.back().what; }

signals:
    /// The table was replaced: whatever shows it starts afresh, from the top,
    /// with no entry current.
    void tableChanged();
    void currentChanged(qsizetype position);

private:
    // One rewrite as a splice of the table: the line at removeAt goes (none
    // when -1), then line goes to insertAt of what is left (none when empty).
    // When file is set, the file is put back whole as those bytes instead:
    // the file as it was before its first rewrite tidied it. So is it when
    // the splice names no line, as an import's does: then file may be empty.
    struct Splice
    {
        qsizetype removeAt = -1;
        qsizetype insertAt = -1;
        QByteArray line;
        QByteArray file;

        bool restoresFile() const { return !file.isEmpty() || (removeAt < 0 && insertAt < 0); }
    };
    // A change made, as its splice and the splice that takes it back.
    struct Step
    {
        Splice forward;
        Splice backward;
        QString what;
    };

    template<typename StoreChange>
    Result<qsizetype> change(StoreChange storeChange, qsizetype showAfter);
    Result<> changeRecorded(qsizetype removeAt, bool adds, const QString &word, const QString &meaning);
    Result<> apply(const Splice &splice);
    Result<> walk(std::vector<Step> &from, std::vector<Step> &to, Splice Step::*splice);
    void showChange(qsizetype position);

    DictionaryFile file;
    std::optional<Failure> unread;
    qsizetype currentPosition = -1;
    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
};
