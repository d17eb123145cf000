#pragma once

#include <QStringList>

/// Whether the command line asks for an import rather than the window.
bool IsImportCommand(int argc, char *argv[]);

/// brenvik-dictionary --import SOURCE... --into FILE [--reverse]: reads the
/// sources, adds their new head words to FILE in one write and prints a
/// summary. The exit status: 0 done, 1 FILE could not be read or written,
/// 2 a bad source or command line (FILE untouched).
int RunImportCommand(const QStringList &arguments);
