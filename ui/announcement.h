#pragma once

class QString;
class QWidget;

/// Has a screen reader say text now, wherever the focus is: a notification
/// of window's that is drawn nowhere. Does nothing when no assistive
/// technology listens.
void Announce(QWidget *window, const QString &text);
