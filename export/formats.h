#pragma once

#include "exportdictionary.h"
#include "exportentries.h"

// Each format's files made in memory; output names the files in failures.

Result<QList<ExportFile>> StarDictFiles(const QList<ExportEntry> &entries, const QString &output,
                                        const ExportOptions &options);

Result<QList<ExportFile>> DictdFiles(const QList<ExportEntry> &entries, const QString &output,
                                     const ExportOptions &options);

QList<ExportFile> TsvFiles(const QList<ExportEntry> &entries);
