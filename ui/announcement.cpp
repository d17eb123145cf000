#include "ui/announcement.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A notification, as a screen reader is told of it: the window's, with the
// text as its name. Qt 6.4 has no announcement event, and a screen reader
// fails on its description and name change events, whose value it sends as
// the object instead of the text; a notification it says when shown. One in
// the status bar is said without being called a notification.
class Notification : public QAccessibleInterface
{
public:
    explicit Notification(QWidget *window)
        : owner(window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (!owner)
            owner = window;
    }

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

// Holds the window's notification for as long as the window lives, and what
// is still to be said. A screen reader says only the last of the texts shown
// at once, so all that one key brings is said as one, once the key is done.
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

    // An empty text takes back what was to be said on its subject: keys typed
    // fast come in one event, and a hint the last of them cleared is gone.
    void add(Subject subject, const QString &text)
    {
        const auto same = std::find_if(pending.begin(), pending.end(),
                                       [subject](const auto &earlier) { return earlier.first == subject; });
        if (text.isEmpty()) {
            if (same != pending.end())
                pending.erase(same);
            return;
        }
        if (same != pending.end()) {
            same->second = text;
            return;
        }
        if (pending.isEmpty() && !scheduled) {
            QMetaObject::invokeMethod(this, &NotificationHolder::say, Qt::QueuedConnection);
            scheduled = true;
        }
        pending.append({subject, text});
    }

private:
    void say()
    {
        scheduled = false;
        if (pending.isEmpty())
            return;
        QString said;
        QStringList texts;
        for (const auto &[subject, text] : std::as_const(pending)) {
            if (texts.contains(text))
                continue;
            texts.append(text);
            if (!said.isEmpty())
                said += endsASentence(said) ? QStringLiteral(" ") : QStringLiteral(". ");
            said += text;
        }
        pending.clear();
        notification->message = said;
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    static bool endsASentence(const QString &text)
    {
        const QChar last = text.back();
        return last == u'.' || last == u'!' || last == u'?' || last == QChar(0x2026);
    }

    Notification *const notification;
    const QAccessible::Id id;
    QList<std::pair<Subject, QString>> pending;
    bool scheduled = false;
};

} // namespace

void Announce(QWidget *window, Subject subject, const QString &text)
{
    if (!QAccessible::isActive() || !window)
        return;
    auto *holder = static_cast<NotificationHolder *>(
        window->findChild<QObject *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new NotificationHolder(window);
    holder->add(subject, text);
}
