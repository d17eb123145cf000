#pragma once

#include <QMessageBox>
#include <QString>

class frmMain;
struct StoreStatus;

/// Shows text under the program's title with an OK button only, and waits
/// until it is closed.
void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon);

/// Tells the user that a change was not saved, naming the file and the
/// reason. A file changed elsewhere is then reloaded into window, so the
/// change can be repeated on what the file holds now.
void ReportUnsavedChange(frmMain &window, QWidget *parent, const StoreStatus &status);
