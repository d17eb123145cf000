#pragma once

#include "failure.h"

#include <QStringList>

/// brenvik-dictionary --import SOURCE... --into FILE [--reverse]
struct ImportRequest
{
    QStringList sources;
    QString into;
    bool reverse = false;
};

/// What the command line asks for.
struct CommandLine
{
    enum class Action { Window, Help, Version, Import };

    Action action = Action::Window;
    ImportRequest import;
};

/// Reads the arguments, the program's name first. Anything it does not know,
/// a stray argument, or --into or --reverse without --import, is a Failure
/// with Outcome BadInput and no path.
Result<CommandLine> ParseCommandLine(const QStringList &arguments);

/// The usage lines and every option, as --help prints them.
QString CommandLineHelp();
