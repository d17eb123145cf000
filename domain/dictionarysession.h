#pragma once

#include "import/addnewentries.h"
#include "store/dictionaryfile.h"

#include <QObject>

#include <optional>
#include <variant>
#include <vector>

/// What a command acts on, taken when it is asked for: the dictionary file,
/// its table as it stood then, and an entry of it (-1 for none). A dialog
/// may wait long between the asking and the doing.
struct EntryTarget
{
    QString path;
    quint64 generation = 0;
    qsizetype position = -1;
};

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

    /// The entry at position of the table as it stands now, for a command
    /// to act on later; -1 names the dictionary alone.
    EntryTarget target(qsizetype position = -1) const { return {path(), generation, position}; }
    /// Whether target still names what it named when taken: neither a read
    /// nor a change has replaced the table since.
    bool holds(const EntryTarget &target) const { return target.generation == generation && target.path == path(); }
    /// Nothing when the session holds target; else the Outdated failure a
    /// change to it is refused with.
    Result<> refusedUnlessHeld(const EntryTarget &target) const;

    // Each change below acts on the dictionary of its target, and only while
    // the session holds it: otherwise it is refused as Outdated and nothing
    // is written. When it succeeds, it shows the entry it wrote (or the one
    // the change leaves in view). A change refused because the file changed
    // elsewhere reads the file again first: then tell the user, and
    // readFailure() says whether that read failed.

    /// Removes the target's entry; with none, writes every entry back.
    Result<> remove(const EntryTarget &entry);
    /// Adds word TAB meaning in its ordered place.
    Result<> add(const EntryTarget &dictionary, const QString &word, const QString &meaning);
    /// Replaces the target's entry by word TAB meaning in its ordered place.
    Result<> replace(const EntryTarget &entry, const QString &word, const QString &meaning);
    /// Adds, in one write, the entries SelectNewEntries chose from the
    /// target's table, then shows the first entry. The write is one step of
    /// the history, named after source, that holds only the lines added and
    /// their places; its undo puts the file's bytes back as they were. With
    /// no entries nothing is written.
    Result<> importEntries(const EntryTarget &dictionary, const NewEntries &added, const QString &source);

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
    struct LineSplice
    {
        qsizetype removeAt = -1;
        qsizetype insertAt = -1;
        QByteArray line;
    };
    // The file put back whole as these bytes: the file as it was before its
    // first rewrite tidied it. Then the entry at shown is shown.
    struct WholeFile
    {
        QByteArray bytes;
        qsizetype shown = 0;
    };
    // The lines an import added, at the places it put them: taken out, or
    // put back.
    struct ImportedLines
    {
        LineBatch lines;
        QList<qsizetype> positions;
        bool put = false;
    };
    using Splice = std::variant<LineSplice, WholeFile, ImportedLines>;
    // A change made, as its splice and the splice that takes it back.
    struct Step
    {
        Splice forward;
        Splice backward;
        QString what;
    };

    template<typename StoreChange>
    Result<qsizetype> change(StoreChange storeChange, qsizetype showAfter);
    Result<> changeRecorded(const EntryTarget &target, bool adds, const QString &word, const QString &meaning);
    Result<QByteArray> untidyBytes() const;
    Result<> apply(const Splice &splice);
    Result<> walk(std::vector<Step> &from, std::vector<Step> &to, Splice Step::*splice);
    void showChange(qsizetype position);

    DictionaryFile file;
    std::optional<Failure> unread;
    // Counts the tables shown: each read and each change replaces it.
    quint64 generation = 0;
    qsizetype currentPosition = -1;
    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
};
