#pragma once

#include <QByteArray>
#include <QUndoCommand>

class DictionarySession;

/// One rewrite of the file as a splice of the table: the line at removeAt
/// goes (none when -1), then line goes to insertAt of what is left (none
/// when empty). When file is set, the file is put back whole as those bytes
/// instead: the file as it was before its first rewrite tidied it.
struct Splice
{
    qsizetype removeAt = -1;
    qsizetype insertAt = -1;
    QByteArray line;
    QByteArray file;
};

// A change the session made, as its splice and the splice that takes it back.
// Undo and redo rewrite the file through the session like any other change.
class ChangeStep : public QUndoCommand
{
public:
    ChangeStep(DictionarySession &session, Splice forward, Splice backward);

    void undo() override;
    void redo() override;

private:
    DictionarySession &session;
    const Splice forward;
    const Splice backward;
    // Pushed once the change is made, so the first redo has nothing to do.
    bool made = true;
};
