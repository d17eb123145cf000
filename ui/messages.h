#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class DictionarySession;
struct Failure;
struct UnreadStateFile;

/// What a message box shows.
struct Message
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

    bool operator==(const Message &) const = default;
};

/// Shows message and waits for the button pressed. Every box of the program
/// comes through here, so that a test can answer it.
QMessageBox::StandardButton Ask(QWidget *parent, const Message &message);

/// Shows text under the program's title with an OK button only, and waits
/// until it is closed.
void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon);

/// What went wrong, in the interface's language, on one line; the system's
/// own words follow as the detail.
QString FailureText(const Failure &failure);

/// Asks whether the entry of word is to be deleted; true on Yes.
bool ConfirmDelete(QWidget *parent, const QString &word);

/// Tells the user that a change to session's dictionary was not saved,
/// naming the file and the reason. When the file had changed elsewhere, the
/// session has read it again; a failure of that read is told next. A change
/// refused as outdated wrote nothing and is to be asked for again.
void ReportUnsavedChange(QWidget *parent, const Failure &failure, const DictionarySession &session);

/// Tells the user that a dictionary could not be read.
void ReportUnreadableDictionary(QWidget *parent, const Failure &failure);

/// What the user is told of a state file that could not be read, and of
/// what became of it.
QString UnreadableStateFileText(const UnreadStateFile &unread);

/// What the user is told of a state file that could not be written.
QString UnsavedStateFileText(const Failure &failure);

/// The status line's word on a state file that failed again, once told of.
QString StateFileFailedAgainText(const Failure &failure);

/// For tests only: the next message box is not shown but answered with
/// answer, and what it would have shown is appended to shown. Answers given
/// ahead queue up and are taken in turn. Given whileOpen, the box is shown
/// for real, and whileOpen runs in its event loop before it is answered.
void setNextAnswer(QMessageBox::StandardButton answer, QList<Message> &shown, std::function<void()> whileOpen = {});

/// For tests only: drops the answers no message box has taken.
void clearNextAnswers();
