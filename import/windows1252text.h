#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Whether Windows-1252 holds every character of text.
bool IsWindows1252(QStringView text);

/// What ToWindows1252 did to the characters of a text.
struct Windows1252Changes
{
    qsizetype closeForms = 0; // replaced by a close form
    qsizetype dropped = 0; // left out: there is no close form
};

/// text with each character Windows-1252 cannot hold replaced by a close form
/// it can (a plain letter for an accented one, a hyphen for a dash), or
/// dropped when there is none; both are counted in changes. Control
/// characters go too, uncounted: a reader cannot see them.
QString ToWindows1252(const QString &text, Windows1252Changes &changes);

/// What ToWindows1252 makes of one character: its byte, its close form, or
/// nothing, and how it counts that.
struct Windows1252Form
{
    QByteArray bytes;
    bool closeForm = false; // counted as a close form, or as dropped when bytes are none
};
Windows1252Form Windows1252FormOf(char32_t c);
