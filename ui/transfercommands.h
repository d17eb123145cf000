#pragma once

#include "domain/direction.h"
#include "export/exportdictionary.h"

#include <QString>

#include <optional>

class DictionarySession;
class QWidget;

// What a finished import or export tells the user: a line for the status
// line, then the summary in a box.
struct TransferDone
{
    QString status;
    QString summary;
};

/// Imports a source the user chooses, over window, into the dictionary
/// session has open when asked, whose head words and meanings are shown's:
/// every question asked and every failure told. None when nothing was
/// imported.
std::optional<TransferDone> ImportCommand(QWidget *window, DictionarySession &session, Direction shown);

/// Exports the dictionary session has open when asked, with options, to a
/// file and format the user chooses; a failure is told. None when nothing
/// was exported.
std::optional<TransferDone> ExportCommand(QWidget *window, const DictionarySession &session,
                                          const ExportOptions &options);
