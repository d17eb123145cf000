#pragma once

#include "app/exportcommand.h"
#include "app/lookupcommand.h"
#include "store/failure.h"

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
    enum class Action { Window, Help, Version, Import, Lookup, Suggest, Export };

    Action action = Action::Window;
    /// The window opens on it, or hands it to the window already open; "".
    QString word;
    /// The window opens on the first word of the text selected elsewhere.
    bool selection = false;
    ImportRequest import;
    LookupRequest lookup;
    ExportRequest exporting;
};

/// Reads the arguments, the program's name first. Anything it does not know,
/// a stray argument, --into or --reverse without --import, --to or --name
/// without --export, --direction without --lookup, --suggest or --export,
/// --dictionary without --lookup or --suggest, or --selection with anything
/// else, is a Failure with Outcome BadInput and no path.
Result<CommandLine> ParseCommandLine(const QStringList &arguments);

/// The usage lines and every option, as --help prints them.
QString CommandLineHelp();
