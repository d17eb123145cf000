#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenuBar;
class QWidget;

// The keyboard's way into the menu bar and out of it. The bar holds the
// keyboard only while the user moves through it: one Esc, from a menu or
// from the bar, or a command chosen there gives the keyboard back to the
// control that had it, and typing goes on there. F10 opens the first menu.
class MenuBarKeys : public QObject
{
public:
    /// Watches window's menu bar and the menus it holds, then or later; the
    /// keyboard goes back to fallback when the control that had it is gone.
    MenuBarKeys(QMainWindow *window, QWidget *fallback);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFirstMenu();
    void giveBack();

    QWidget *window;
    QMenuBar *bar;
    QPointer<QWidget> fallback;
    // The control that had the keyboard when the bar took it.
    QPointer<QWidget> before;
};
