#pragma once

#include <QMessageBox>
#include <QString>

class DictionarySession;
struct Failure;

/// Shows text under the program's title with an OK button only, and waits
/// until it is closed.
void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon);

/// Tells the user that a change to session's dictionary was not saved,
/// naming the file and the reason. When the file had changed elsewhere, the
/// session has read it again; a failure of that read is told next.
void ReportUnsavedChange(QWidget *parent, const Failure &failure, const DictionarySession &session);

/// Tells the user that a dictionary could not be read.
void ReportUnreadableDictionary(QWidget *parent, const Failure &failure);
