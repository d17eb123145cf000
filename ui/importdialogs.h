#pragma once

#include "prepareimport.h"

class QWidget;

/// Asks for the source to import: a dictd .index, a StarDict .ifo, a UTF-8
/// .tsv or a .kvx. Empty when the user cancels.
QString ChooseImportSource(QWidget *parent);

/// Reads and converts source with a progress dialog over parent, whose Cancel
/// ends the import before anything is written.
Result<PreparedImport> PrepareImportShowingProgress(QWidget *parent, const QString &source);

/// Tells the user which file of a source could not be imported and why, and
/// that the dictionary is unchanged.
void ReportFailedImport(QWidget *parent, const Failure &failure);
