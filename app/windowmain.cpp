#include "app/dictionaryfolder.h"
#include "app/exitcode.h"
#include "app/handedlookups.h"
#include "app/quitafterfirstpaint.h"
#include "app/selectedword.h"
#include "app/windowentry.h"
#include "instance/instanceclaim.h"
#include "state/windowstate.h"
#include "ui/frmmain.h"
#include "ui/messages.h"
#include "ui/programicon.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <type_traits>

extern "C" Q_DECL_EXPORT int BrenvikWindowMain(int &argc, char *argv[], const WindowRequest &request)
{
    QApplication app(argc, argv);
    const QString word = request.selection ? SelectedWord() : request.word;
    // Made before the window, which may take a while to load: a start in the
    // meantime waits for its answer, which comes once the window is up,
    // instead of opening a second window.
    Result<std::unique_ptr<RequestServer>> server = ServeOrHandOver(word);
    if (!server || !*server)
        return ReportedExitCode(server ? Result<>() : std::unexpected(server.error()));
    // The name places the user's data folder; the desktop file name lets
    // docks group the window with its launcher.
    QCoreApplication::setApplicationName(QStringLiteral("brenvik-dictionary"));
    QGuiApplication::setDesktopFileName(QStringLiteral(APPLICATION_ID));
    // Every window made later, the dialogs included, carries it.
    QApplication::setWindowIcon(ProgramIcon());
    useLanguageOf(QLocale::system());

    const QString programFolder = QCoreApplication::applicationDirPath();
    const Result<QString> folder = chooseDictionaryFolder(
        programFolder, userDataFolder(), QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)));
    if (!folder) {
        const Failure &failure = folder.error();
        ShowMessage(nullptr,
                    QCoreApplication::translate("main", "Folder kamus tidak dapat disiapkan:\n%1\n\n%2")
                        .arg(failure.path, FailureText(failure)),
                    QMessageBox::Critical);
        return ExitCode(failure);
    }

    // A portable copy keeps the window's state beside its dictionaries.
    const QString stateFile = windowStateFile(*folder, programFolder);
    frmMain window(*folder, stateFile);
    // The look-ups and kept words go beside the window's state; a folder that
    // cannot be made only means they are not remembered.
    if (const QString stateFolder = QFileInfo(stateFile).path(); !stateFile.isEmpty() && QDir().mkpath(stateFolder))
        window.setStateFolder(stateFolder);
    if (!word.isEmpty())
        window.lookUp(word);
    // Starts made meanwhile come after this one's own word.
    ServeLookUps(**server, window);
    // The benchmark times the start-up this way: exec to first paint.
    if (qEnvironmentVariableIsSet("BRENVIK_QUIT_AFTER_FIRST_PAINT"))
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}

static_assert(std::is_same_v<decltype(&BrenvikWindowMain), WindowMain>);
