#pragma once

#include "history.h"
#include "trail.h"

#include <QHash>

class QWidget;

// The window's look-ups: the trail it goes back and forward on, and each
// direction's list for the history menu, kept in the state folder when there
// is one. Failures are told over the window and never stop it.
class LookUpHistory
{
public:
    explicit LookUpHistory(QWidget *window)
        : window(window)
    {
    }

    /// Reads both directions' look-ups from folder, and starts the trail on
    /// them in the order they were made, at the latest.
    void open(const QString &folder);

    void record(const Place &place);
    std::optional<Place> back() { return trail.back(); }
    std::optional<Place> forward() { return trail.forward(); }
    bool canGoBack() const { return trail.canGoBack(); }
    bool canGoForward() const { return trail.canGoForward(); }

    /// The head words looked up in direction, latest first, each once.
    QStringList recent(const QString &direction, qsizetype count) const;
    /// Forgets every look-up in both directions.
    void clear();

private:
    void save(const QString &direction);

    // The time of the latest look-up recorded or read.
    QDateTime latest;

    QWidget *window;
    QString folder;
    QHash<QString, QList<LookUp>> lookUps;
    Trail trail;
};
