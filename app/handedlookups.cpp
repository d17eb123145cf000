#include "handedlookups.h"

#include "frmmain.h"
#include "requestserver.h"

void ServeLookUps(RequestServer &server, frmMain &window)
{
    QObject::connect(&server, &RequestServer::lookUpRequested, &window, [&window](const QString &word) {
        // As far as the window manager lets a program take the front.
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
        if (!word.isEmpty())
            window.lookUp(word);
    });
    server.answer();
}
