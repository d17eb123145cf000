#pragma once

#include <QString>

/// What a store operation met: done, or the file concerned and the reason.
struct StoreStatus
{
    enum class Outcome {
        Done,
        Failed,
        // The file on disk is no longer the one read (another program changed
        // it), so nothing was written: read it again, then repeat the change.
        ChangedElsewhere,
    };

    Outcome outcome = Outcome::Done;
    QString path;
    QString reason;
    // The table position of the line a change wrote; -1 when it wrote none.
    qsizetype position = -1;

    bool ok() const { return outcome == Outcome::Done; }
    bool changedElsewhere() const { return outcome == Outcome::ChangedElsewhere; }

    static StoreStatus done(qsizetype position = -1) { return {Outcome::Done, {}, {}, position}; }
    static StoreStatus failure(const QString &path, const QString &reason)
    {
        return {Outcome::Failed, path, reason, -1};
    }
    static StoreStatus changed(const QString &path, const QString &reason)
    {
        return {Outcome::ChangedElsewhere, path, reason, -1};
    }
};
