#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Whether Windows-1252 holds every character of text.
bool IsWindows1252(QStringView text);

/// text with each character Windows-1252 cannot hold replaced by a close form
/// it can (a plain letter for an accented one, a hyphen for a dash), or
/// dropped and counted in dropped when there is none. Control characters go
/// too, uncounted: a reader cannot see them.
QString ToWindows1252(const QString &text, qsizetype &dropped);
