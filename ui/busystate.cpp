#include "ui/busystate.h"

#include <QApplication>
#include <QWidget>

namespace {

// Whether widget is window or lies within it, its menus included: a menu is a
// window of its own, so QWidget::window() stops there.
bool isWithin(const QWidget *widget, const QWidget *window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == window)
            return true;
    }
    return false;
}

} // namespace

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
    // Each control is told of neither change, as it ends as it began. A menu
    // told would change its entry in the menu bar, and the bar be redrawn.
    return event->type() == QEvent::EnabledChange && watched->isWidgetType()
        && isWithin(static_cast<QWidget *>(watched), window);
}
