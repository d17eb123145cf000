#pragma once

#include "state/history.h"
#include "state/trail.h"

#include <QHash>

// The window's look-ups: the trail it goes back and forward on, and each
// direction's list for the history menu, kept in the state folder when there
// is one. A file that fails never stops it: the look-ups then last as long as
// the program, and the failure is given back to be told.
class LookUpHistory
{
public:
    /// Reads both directions' look-ups from folder, and starts the trail on
    /// them in the order they were made, at the latest. Gives the failures of
    /// the files that could not be read.
    QList<Failure> open(const QString &folder);

    /// Adds place to the trail and, when it moved there, to its direction's
    /// file; a failure is the file's that could not be written.
    Result<> record(const Place &place);
    std::optional<Place> back() { return trail.back(); }
    std::optional<Place> forward() { return trail.forward(); }
    bool canGoBack() const { return trail.canGoBack(); }
    bool canGoForward() const { return trail.canGoForward(); }

    /// The head words looked up in direction, latest first, each once.
    QStringList recent(const QString &direction, qsizetype count) const;
    /// Forgets every look-up in both directions.
    Result<> clear();

private:
    Result<> save(const QString &direction);

    // The time of the latest look-up recorded or read.
    QDateTime latest;

    QString folder;
    QHash<QString, QList<LookUp>> lookUps;
    Trail trail;
};
