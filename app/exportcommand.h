#pragma once

#include "export/exportdictionary.h"
#include "store/failure.h"

#include <QString>

/// brenvik-dictionary --export FILE --to stardict|dictd|tsv OUTPUT [--name TITLE] [--direction en-id|id-en]
struct ExportRequest
{
    /// The .kvx dictionary to export; only read.
    QString dictionary;
    ExportFormat format = ExportFormat::StarDict;
    /// The path of the files to write, without an extension.
    QString output;
    /// The title readers show; empty for OUTPUT's file name.
    QString title;
    /// "en-id" or "id-en", the language of FILE's head words; empty to tell it
    /// from FILE's name.
    QString direction;
};

/// Writes the request's FILE as OUTPUT's files, printing the summary line on
/// stdout and, on a terminal, a progress bar on stderr. A failure is a
/// Failure with Outcome BadInput naming the file, Ctrl+C one with Outcome
/// Cancelled; either leaves nothing under OUTPUT's names.
Result<> RunExportCommand(const ExportRequest &request);
