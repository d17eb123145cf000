#pragma once

#include "exportdictionary.h"
#include "exportentries.h"

// Each format's files made in memory; output names the files in failures,
// progress hears of the work done and may cancel it.

Result<QList<ExportFile>> StarDictFiles(const QList<ExportEntry> &entries, const QString &output,
                                        const ExportOptions &options, const ExportProgress &progress);

Result<QList<ExportFile>> DictdFiles(const QList<ExportEntry> &entries, const QString &output,
                                     const ExportOptions &options, const ExportProgress &progress);

QList<ExportFile> TsvFiles(const QList<ExportEntry> &entries);

/// The progress of a step that is the share from..to (of 1) of the whole,
/// so that the steps of an export make one bar. Empty when whole is.
ExportProgress PartOf(const ExportProgress &whole, double from, double to);
