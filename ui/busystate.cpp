#include "busystate.h"

#include <QApplication>
#include <QWidget>

BusyState::BusyState(QWidget *window, QWidget *list)
    : window(window)
    , list(list)
    , focused(window->focusWidget())
{
    qApp->installEventFilter(this);
    window->setEnabled(false);
    window->setCursor(Qt::WaitCursor);
    list->hide();
}

BusyState::~BusyState()
{
    list->show();
    window->unsetCursor();
    window->setEnabled(true);
    qApp->removeEventFilter(this);
    if (focused)
        focused->setFocus();
}

bool BusyState::eventFilter(QObject *watched, QEvent *event)
{
    // Each control is told of neither change, as it ends as it began.
    return event->type() == QEvent::EnabledChange && watched->isWidgetType()
           && static_cast<QWidget *>(watched)->window() == window;
}
