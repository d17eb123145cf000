#pragma once

#include "store/failure.h"

#include <QByteArray>
#include <QString>

/// The user's state folder for the program: $XDG_STATE_HOME/brenvik-dictionary,
/// by default ~/.local/state/brenvik-dictionary.
QString userStateFolder();

/// The file that keeps the window's state: beside the dictionaries when they
/// are in programFolder (a portable copy), else in userStateFolder().
QString windowStateFile(const QString &dictionaryFolder, const QString &programFolder);

/// The window geometry saved in file; empty when there is none to be had
/// (no file, an unreadable or damaged one, or an empty path).
QByteArray readWindowGeometry(const QString &file);

/// Keeps geometry in file, making its folder when missing.
Result<> writeWindowGeometry(const QString &file, const QByteArray &geometry);
