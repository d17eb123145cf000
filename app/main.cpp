#include "dictionaryfolder.h"
#include "frmmain.h"
#include "importcommand.h"
#include "messages.h"
#include "quitafterfirstpaint.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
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
    // The name places the user's data folder; the desktop file name lets
    // docks group the window with its launcher.
    QCoreApplication::setApplicationName(QStringLiteral("brenvik-dictionary"));
    QGuiApplication::setDesktopFileName(QStringLiteral(APPLICATION_ID));
    useLanguageOf(QLocale::system());

    const QString programFolder = QCoreApplication::applicationDirPath();
    const Result<QString> folder = chooseDictionaryFolder(
        programFolder, userDataFolder(), QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)));
    if (!folder) {
        const Failure &failure = folder.error();
        ShowMessage(nullptr,
                    QCoreApplication::translate("main", "Folder kamus tidak dapat disiapkan:\n%1\n\n%2")
                        .arg(failure.path, failure.reason),
                    QMessageBox::Critical);
        return EXIT_FAILURE;
    }

    frmMain window(*folder);
    // The benchmark times the start-up this way: exec to first paint.
    if (qEnvironmentVariableIsSet("BRENVIK_QUIT_AFTER_FIRST_PAINT"))
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
