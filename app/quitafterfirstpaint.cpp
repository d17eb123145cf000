#include "app/quitafterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>

QuitAfterFirstPaint::QuitAfterFirstPaint(QObject *watched)
    : QObject(watched)
{
    watched->installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the painted window reaches the screen before the quit.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
}
