#include "frmmain.h"
#include "importcommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Without a display Qt would abort in its platform plugin; say why instead.
static bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

int main(int argc, char *argv[])
{
    if (IsImportCommand(argc, argv)) {
        QCoreApplication app(argc, argv);
        return RunImportCommand(QCoreApplication::arguments());
    }
    if (!displayAvailable()) {
        std::fputs("brenvik-dictionary: a graphical display is needed (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    frmMain window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
