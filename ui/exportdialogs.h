#pragma once

#include "export/exportdictionary.h"

class QWidget;

/// Where an export goes and in which format: output is the chosen name
/// without its extension, to which each file of the format adds its own.
struct ExportTarget
{
    QString output;
    ExportFormat format = ExportFormat::StarDict;
};

/// Asks where to export the dictionary at dictionaryPath to, and in which
/// format: the type chosen in the save dialog decides. Offers the user's
/// documents folder and the dictionary's name. Cancelled when the user
/// cancels.
Result<ExportTarget> ChooseExportTarget(QWidget *parent, const QString &dictionaryPath);

/// Writes table to target with a progress dialog over parent, whose Cancel
/// ends the export and leaves no file behind.
Result<ExportSummary> ExportShowingProgress(QWidget *parent, const LineTable &table, const ExportTarget &target,
                                            const ExportOptions &options);

/// What the user is told of a finished export: how many entries went to
/// which files, and how many lines were left out for want of a word.
QString ExportSummaryText(const ExportSummary &summary);

/// Tells the user which file of an export could not be written and why.
void ReportFailedExport(QWidget *parent, const Failure &failure);
