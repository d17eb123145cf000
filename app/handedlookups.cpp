#include "app/handedlookups.h"

#include "instance/requestserver.h"
#include "ui/frmmain.h"

#include <QTimer>

#include <memory>

namespace {

// Long enough for the next of a burst of starts to hand its word over.
constexpr int BurstMs = 25;

} // namespace

void ServeLookUps(RequestServer &server, frmMain &window)
{
    // A burst of hand-overs looks up only its latest word, once it is over:
    // the window answers each start at once, rather than after the look-up
    // of the word before.
    auto *burst = new QTimer(&window);
    burst->setSingleShot(true);
    burst->setInterval(BurstMs);
    const auto latest = std::make_shared<QString>();
    QObject::connect(burst, &QTimer::timeout, &window, [&window, latest] { window.lookUp(*latest); });
    QObject::connect(&server, &RequestServer::lookUpRequested, &window, [&window, burst, latest](const QString &word) {
        // As far as the window manager lets a program take the front.
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
        if (word.isEmpty())
            return;
        *latest = word;
        burst->start();
    });
    server.answer();
}
