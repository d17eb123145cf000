#pragma once

class QString;
class QWidget;

/// What an announcement speaks of. Of the texts one event brings, a later one
/// on the same subject stands in the earlier one's place: only the entry an
/// event ends on is said, not each one it passed.
enum class Subject { Entry, Direction, Hint, Status };

/// Has a screen reader say text wherever the focus is, once the event that
/// brought it has been handled: a notification of window's, in its status bar
/// when it has one, that is drawn nowhere. The texts of one event are said
/// together, in order; an empty text takes back the one on its subject. Does
/// nothing when no assistive technology listens.
void Announce(QWidget *window, Subject subject, const QString &text);
