#include "app/commandline.h"
#include "app/dictionaryfolder.h"
#include "app/exitcode.h"
#include "app/exportcommand.h"
#include "app/handedlookups.h"
#include "app/importcommand.h"
#include "app/languagedata.h"
#include "app/quitafterfirstpaint.h"
#include "app/selectedword.h"
#include "instance/handover.h"
#include "instance/instanceclaim.h"
#include "state/windowstate.h"
#include "ui/frmmain.h"
#include "ui/messages.h"
#include "ui/programicon.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Read before any application object exists: --help, --version and a bad
// command line are answered without a display.
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int exitWith(const Result<> &outcome)
{
    if (!outcome)
        std::fprintf(stderr, "brenvik-dictionary: %s\n", qPrintable(outcome.error().describe()));
    return ExitCode(outcome);
}

// Without a display Qt would abort in its platform plugin; say why instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// A start while the program runs hands its word over and ends, without a
// display of its own; only --selection needs one to read the selection.
Result<bool> handedOver(int argc, char *argv[], const CommandLine &command)
{
    // With a display the hand-over waits for the window's own application
    // object: a first start makes one application object, not two.
    if (command.selection || displayAvailable())
        return false;
    QCoreApplication starter(argc, argv);
    return HandOver(command.word);
}

int runWindow(int argc, char *argv[], const CommandLine &command)
{
    if (const Result<bool> handed = handedOver(argc, argv, command); !handed || *handed)
        return exitWith(handed ? Result<>() : std::unexpected(handed.error()));
    if (!displayAvailable())
        return exitWith(Fail(Failure::Kind::Missing, QString(),
                             QStringLiteral("a graphical display is needed (DISPLAY is not set)")));
    QApplication app(argc, argv);
    const QString word = command.selection ? SelectedWord() : command.word;
    // Made before the window, which may take a while to load: a start in the
    // meantime waits for its answer, which comes once the window is up,
    // instead of opening a second window.
    Result<std::unique_ptr<RequestServer>> server = ServeOrHandOver(word);
    if (!server || !*server)
        return exitWith(server ? Result<>() : std::unexpected(server.error()));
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    const Result<CommandLine> command = ParseCommandLine(argumentsOf(argc, argv));
    if (!command) {
        std::fputs(qPrintable(CommandLineHelp()), stderr);
        return exitWith(std::unexpected(command.error()));
    }
    if (command->action == CommandLine::Action::Help) {
        std::fputs(qPrintable(CommandLineHelp()), stdout);
        return exitWith(Result<>());
    }
    if (command->action == CommandLine::Action::Version) {
        std::printf("brenvik-dictionary %s\n%s", qPrintable(QCoreApplication::applicationVersion()),
                    qPrintable(LanguageDataReport()));
        return exitWith(Result<>());
    }
    if (command->action == CommandLine::Action::Import) {
        QCoreApplication app(argc, argv);
        return exitWith(RunImportCommand(command->import));
    }
    if (command->action == CommandLine::Action::Export) {
        QCoreApplication app(argc, argv);
        return exitWith(RunExportCommand(command->exporting));
    }
    if (command->action == CommandLine::Action::Lookup || command->action == CommandLine::Action::Suggest) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("brenvik-dictionary"));
        return exitWith(command->action == CommandLine::Action::Lookup ? RunLookupCommand(command->lookup)
                                                                       : RunSuggestCommand(command->lookup));
    }
    return runWindow(argc, argv, *command);
}
