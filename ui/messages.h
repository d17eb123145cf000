#pragma once

#include <QMessageBox>
#include <QString>

struct StoreStatus;

/// Shows text under the program's title with an OK button only, and waits
/// until it is closed.
void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon);

/// Tells the user that a change was not saved, naming the file and the
/// reason; a file changed elsewhere is to be reloaded after this.
void ReportUnsavedChange(QWidget *parent, const StoreStatus &status);
