#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The main window's busy state while a dictionary loads: the window disabled,
// the hourglass pointer over it and the word list hidden, from construction
// to destruction.
//
// A load runs to its end before anything is painted, so the disabled look is
// never seen: the window is not redrawn for being disabled and enabled again,
// only for what the load changed.
class BusyState : public QObject
{
public:
    BusyState(QWidget *window, QWidget *list);
    ~BusyState() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QWidget *list;
    // Disabling the window takes the keyboard focus away; it goes back after.
    QPointer<QWidget> focused;
};
