#include "changestep.h"

#include "dictionarysession.h"

ChangeStep::ChangeStep(DictionarySession &session, Splice forward, Splice backward)
    : session(session)
    , forward(std::move(forward))
    , backward(std::move(backward))
{
}

void ChangeStep::undo()
{
    session.applyStep(backward);
}

void ChangeStep::redo()
{
    if (made) {
        made = false;
        return;
    }
    session.applyStep(forward);
}
