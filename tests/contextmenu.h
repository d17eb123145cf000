#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

/// Asks area for its context menu as a right click in its middle does, and
/// gives back the menu shown; nullptr when none shows.
inline QMenu *openContextMenu(QAbstractScrollArea *area)
{
    QWidget *viewport = area->viewport();
    const QPoint middle = viewport->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, viewport->mapToGlobal(middle));
    QApplication::sendEvent(viewport, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

/// The texts of menu's commands, top to bottom, without the shortcut Qt
/// writes after a TAB into some of its own.
inline QStringList commandTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return texts;
}
