#pragma once

#include "import/addnewentries.h"
#include "import/prepareimport.h"

#include <optional>

class QWidget;

/// Asks for the source to import: a dictd .index, a StarDict .ifo, a UTF-8
/// .tsv or a .kvx. Cancelled when the user cancels.
Result<QString> ChooseImportSource(QWidget *parent);

/// Asks where to export the kept words to, as a tab-separated text file.
/// Cancelled when the user cancels.
Result<QString> ChooseKeptWordsExport(QWidget *parent);

/// For tests only: the next ChooseImportSource(), ChooseKeptWordsExport() or
/// ChooseExportTarget() shows no dialog but returns
/// name, empty for a cancel as the dialog gives it, and sets offeredFilters to the file types it
/// would have offered; selectedFilter is the type chosen, the first one
/// offered when empty. Names given ahead queue up and are taken in turn.
void setNextFileName(const QString &name, QStringList &offeredFilters, const QString &selectedFilter = QString());

/// The name a test gave ahead for a file dialog that would offer filters,
/// with the filter it chose in selectedFilter; none when no name waits.
std::optional<QString> TakeNextFileName(const QStringList &filters, QString *selectedFilter = nullptr);

/// For tests only: drops the names no ChooseImportSource() has taken.
void clearNextFileNames();

/// Reads and converts source with a progress dialog over parent, whose Cancel
/// ends the import before anything is written.
Result<PreparedImport> PrepareImportShowingProgress(QWidget *parent, const QString &source);

/// Tells the user which file of a source could not be imported and why, and
/// that the dictionary is unchanged.
void ReportFailedImport(QWidget *parent, const Failure &failure);

/// What an import is called: the source's title, or its file name when it
/// states none.
QString ImportSourceName(const QString &source, const PreparedImport &prepared);

/// Asks, before anything is written, whether to import source into the
/// dictionary whose entries translate target. Names both, the source's
/// languages where it states them, and how many entries are new, already
/// there (left alone) and changed to close forms. When the source's languages
/// are not target's, it says so and Cancel is the default. True on OK.
bool ConfirmImport(QWidget *parent, const QString &source, const PreparedImport &prepared, const NewEntries &added,
                   const LanguagePair &target);
