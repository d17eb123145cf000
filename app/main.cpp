#include "app/commandline.h"
#include "app/exitcode.h"
#include "app/exportcommand.h"
#include "app/importcommand.h"
#include "app/languagedata.h"
#include "app/lookupcommand.h"
#include "app/windowmodule.h"
#include "instance/handover.h"

#include <QCoreApplication>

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    const Result<CommandLine> command = ParseCommandLine(argumentsOf(argc, argv));
    if (!command) {
        std::fputs(qPrintable(CommandLineHelp()), stderr);
        return ReportedExitCode(std::unexpected(command.error()));
    }
    if (command->action == CommandLine::Action::Help) {
        std::fputs(qPrintable(CommandLineHelp()), stdout);
        return ReportedExitCode(Result<>());
    }
    if (command->action == CommandLine::Action::Version) {
        std::printf("brenvik-dictionary %s\n%s", qPrintable(QCoreApplication::applicationVersion()),
                    qPrintable(LanguageDataReport()));
        return ReportedExitCode(Result<>());
    }
    if (command->action == CommandLine::Action::Import) {
        QCoreApplication app(argc, argv);
        return ReportedExitCode(RunImportCommand(command->import));
    }
    if (command->action == CommandLine::Action::Export) {
        QCoreApplication app(argc, argv);
        return ReportedExitCode(RunExportCommand(command->exporting));
    }
    if (command->action == CommandLine::Action::Lookup || command->action == CommandLine::Action::Suggest) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("brenvik-dictionary"));
        return ReportedExitCode(command->action == CommandLine::Action::Lookup ? RunLookupCommand(command->lookup)
                                                                               : RunSuggestCommand(command->lookup));
    }
    if (const Result<bool> handed = handedOver(argc, argv, *command); !handed || *handed)
        return ReportedExitCode(handed ? Result<>() : std::unexpected(handed.error()));
    if (!displayAvailable())
        return ReportedExitCode(Fail(Failure::Kind::Missing, QString(),
                                     QStringLiteral("a graphical display is needed (DISPLAY is not set)")));
    const Result<WindowMain> windowMain = LoadWindowModule(argv[0]);
    if (!windowMain)
        return ReportedExitCode(std::unexpected(windowMain.error()));
    return (*windowMain)(argc, argv, {command->word, command->selection});
}
