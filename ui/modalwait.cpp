#include "ui/modalwait.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

ModalWait::ModalWait(QWidget *window)
    : window(window)
{
    window->installEventFilter(this);
}

void ModalWait::run(const QString &kind, std::function<void()> action)
{
    if (isFree() && waiting.empty()) {
        action();
        return;
    }
    std::erase_if(waiting, [&kind](const auto &held) { return held.first == kind; });
    waiting.emplace_back(kind, std::move(action));
}

ModalWait::Command::Command(ModalWait &wait)
    : wait(wait)
{
    ++wait.commands;
}

ModalWait::Command::~Command()
{
    --wait.commands;
    wait.runWaitingLater();
}

bool ModalWait::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::WindowBlocked)
        blocked = true;
    if (watched == window && event->type() == QEvent::WindowUnblocked) {
        blocked = false;
        runWaitingLater();
    }
    return QObject::eventFilter(watched, event);
}

void ModalWait::runWaitingLater()
{
    if (isFree() && !waiting.empty())
        QTimer::singleShot(0, this, &ModalWait::runWaiting);
}

// In the order they came; one that opens a dialog holds back those after it.
void ModalWait::runWaiting()
{
    while (isFree() && !waiting.empty()) {
        auto [kind, action] = std::move(waiting.front());
        waiting.erase(waiting.begin());
        action();
    }
}
