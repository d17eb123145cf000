#include "ui/menubarkeys.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

MenuBarKeys::MenuBarKeys(QMainWindow *window, QWidget *fallback)
    : QObject(window)
    , window(window)
    , bar(window->menuBar())
    , fallback(fallback)
{
    bar->installEventFilter(this);
    for (const QAction *item : bar->actions()) {
        if (QMenu *menu = item->menu())
            menu->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == bar && old && old != bar && this->window->isAncestorOf(old))
            before = old;
    });
    // Qt's bar gives the keyboard back itself only when nothing else took
    // it meanwhile; a command may have opened a window.
    connect(bar, &QMenuBar::triggered, this, &MenuBarKeys::giveBack);

    // As elsewhere on the desktop.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(menuKey, &QShortcut::activated, this, &MenuBarKeys::openFirstMenu);
}

void MenuBarKeys::openFirstMenu()
{
    const QList<QAction *> items = bar->actions();
    const auto first =
        std::find_if(items.begin(), items.end(), [](const QAction *item) { return item->isVisible() && item->menu(); });
    if (first == items.end())
        return;
    // The bar takes the keyboard as with an access letter, so that Left and
    // Right reach a command on the bar itself, and Enter chooses it.
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(*first);
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bar && event->type() == QEvent::ActionAdded) {
        if (QMenu *menu = static_cast<QActionEvent *>(event)->action()->menu())
            menu->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (watched != bar && (!menu || bar->activeAction() != menu->menuAction()))
        return false;
    // Qt's own Esc first, which closes the menu or ends the highlight; from
    // a menu it leaves the bar holding the keyboard, its letters opening
    // menus and choosing commands.
    static_cast<QObject *>(watched)->event(event);
    giveBack();
    return true;
}

void MenuBarKeys::giveBack()
{
    if (window->focusWidget() != bar)
        return;
    QWidget *control = before && before->isVisible() && before->isEnabled() && before->focusPolicy() != Qt::NoFocus
        ? before.data()
        : fallback.data();
    // Leaving the bar ends its keyboard mode.
    if (control)
        control->setFocus(Qt::MenuBarFocusReason);
}
