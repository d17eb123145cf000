#pragma once

#include <QObject>

// For the benchmark's start-up figure: quits the program once the widget it
// watches has been painted for the first time, so that the time from exec to
// exit is the time to the first paint (plus the exit itself).
class QuitAfterFirstPaint : public QObject
{
public:
    explicit QuitAfterFirstPaint(QObject *watched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
