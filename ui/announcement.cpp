#include "ui/announcement.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// A notification, as a screen reader is told of it: the window's, with the
// text as its name. Qt 6.4 has no announcement event, and a screen reader
// fails on its description and name change events, whose value it sends as
// the object instead of the text; a notification it says when shown.
class Notification : public QAccessibleInterface
{
public:
    explicit Notification(QWidget *window)
        : owner(window)
    { }

    QString message;

    bool isValid() const override { return owner; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? message : QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }

private:
    QPointer<QWidget> owner;
};

// Holds the window's notification for as long as the window lives.
class NotificationHolder : public QObject
{
public:
    explicit NotificationHolder(QWidget *window)
        : QObject(window)
        , notification(new Notification(window))
        , id(QAccessible::registerAccessibleInterface(notification))
    {
        setObjectName(QStringLiteral("announcement"));
    }
    ~NotificationHolder() override { QAccessible::deleteAccessibleInterface(id); }

    Notification *const notification;
    const QAccessible::Id id;
};

} // namespace

void Announce(QWidget *window, const QString &text)
{
    if (!QAccessible::isActive() || !window)
        return;
    auto *holder = static_cast<NotificationHolder *>(
        window->findChild<QObject *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new NotificationHolder(window);
    holder->notification->message = text;
    QAccessibleEvent shown(holder->notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
