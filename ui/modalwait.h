#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Holds back what arrives from outside the user's own commands (a word
// another program hands over, a timer running out) while a dialog blocks the
// window or a command that waited on one is still at work, and runs it once
// both are over: a dialog then acts on what it was opened on, and nothing
// moves under it. Of each kind only the latest waits.
class ModalWait : public QObject
{
public:
    /// Watches window, which must outlive this.
    explicit ModalWait(QWidget *window);

    /// Runs action now, or once window is free again; it replaces whatever
    /// of kind was waiting.
    void run(const QString &kind, std::function<void()> action);

    // Marks a command at work from its start to its end: its dialogs close
    // before it has done what they asked, so closing one frees nothing yet.
    class Command
    {
    public:
        explicit Command(ModalWait &wait);
        ~Command();
        Command(const Command &) = delete;
        Command &operator=(const Command &) = delete;

    private:
        ModalWait &wait;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isFree() const { return !blocked && commands == 0; }
    // Later, from the event loop: a dialog closing is told before the code
    // that opened it goes on.
    void runWaitingLater();
    void runWaiting();

    QWidget *window;
    bool blocked = false;
    int commands = 0;
    std::vector<std::pair<QString, std::function<void()>>> waiting;
};
