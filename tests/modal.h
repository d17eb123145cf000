#pragma once

#include "ui/messages.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Modal windows are driven from inside their own event loop: act runs on the
// next modal window of type W while the code that opened it still waits.
// A window that act leaves open is rejected, so a failed check cannot hang
// the test. Actions still waiting when scope goes are dropped. Message boxes
// and the import file dialog are answered ahead instead, with setNextAnswer()
// and setNextFileName(); only the test of those funnels drives them here.
template<typename W, typename Act>
void whenModal(QObject *scope, Act act, int triesLeft = 300)
{
    QTimer::singleShot(triesLeft == 300 ? 0 : 10, scope, [scope, act, triesLeft] {
        auto *modal = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!modal && triesLeft > 0) {
            whenModal<W>(scope, act, triesLeft - 1);
            return;
        }
        if (!modal) {
            // Whatever waits for it, or for an unexpected window in its
            // place, would wait for ever: end them.
            QTest::qFail("the expected modal window did not come up", __FILE__, __LINE__);
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isModal() && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        QPointer<QDialog> guard = modal;
        act(modal);
        if (guard && guard->isVisible())
            guard->reject();
    });
}

// How QCOMPARE prints what a message box showed.
inline char *toString(const Message &message)
{
    return QTest::toString(QStringLiteral("{title \"%1\", text \"%2\", icon %3, buttons 0x%4, default 0x%5}")
                               .arg(message.title, message.text)
                               .arg(int(message.icon))
                               .arg(int(message.buttons), 0, 16)
                               .arg(int(message.defaultButton), 0, 16));
}

/// A box with one OK button and the program's title.
inline Message okMessage(const QString &text, QMessageBox::Icon icon)
{
    return {QStringLiteral("Brenvik Dictionary"), text, icon, QMessageBox::Ok, QMessageBox::NoButton};
}
