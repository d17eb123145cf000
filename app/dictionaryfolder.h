#pragma once

#include "store/failure.h"

#include <QString>

/// The folder the two dictionaries are read from and written to:
/// programFolder when it holds en-id.kvx or id-en.kvx (a portable copy of the
/// program). Otherwise userFolder, created when missing, where a dictionary
/// not yet there is first copied from starterFolder; one missing from both
/// stays missing, to be created empty on load. Nothing in programFolder or
/// starterFolder is written, and no file already in userFolder is replaced.
/// A failure names the path that could not be prepared.
Result<QString> chooseDictionaryFolder(const QString &programFolder, const QString &userFolder,
                                       const QString &starterFolder);

/// The dictionary file named fileName that the window would read, found
/// without preparing or writing anything: programFolder's for a portable
/// copy, else userFolder's when it is there, else starterFolder's.
QString dictionaryToRead(const QString &programFolder, const QString &userFolder, const QString &starterFolder,
                         const QString &fileName);

/// The user's own data folder for the program ($XDG_DATA_HOME/brenvik-dictionary
/// on Linux); empty when the system names none.
QString userDataFolder();
