#include "frmmain.h"
#include "quitafterfirstpaint.h"

#include <QApplication>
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
    if (!displayAvailable()) {
        std::fputs("brenvik-dictionary: a graphical display is needed (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    frmMain window(QCoreApplication::applicationDirPath());
    // The benchmark times the start-up this way: exec to first paint.
    if (qEnvironmentVariableIsSet("BRENVIK_QUIT_AFTER_FIRST_PAINT"))
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
