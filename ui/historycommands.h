#pragma once

#include "domain/direction.h"
#include "domain/lookuptracker.h"

#include <QObject>
#include <QSet>

class DictionarySession;
class ModalWait;
class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class SearchHint;
class WordList;
struct Place;

// The window's look-ups remembered: what counts as one, going back and
// forward, the history menu, and the words kept to learn with their marker.
// It watches the search box and the list for the user's own choices and
// tells the window only what it must do or say.
class HistoryCommands : public QObject
{
    Q_OBJECT

public:
    // What it watches and shows in; all must outlive it.
    struct Parts
    {
        QMainWindow *window;
        // The menu bar's item the history menu goes before.
        QAction *before;
        DictionarySession *session;
        ModalWait *modalWait;
        QLineEdit *search;
        SearchHint *hint;
        WordList *list;
        QLabel *keptMarker;
    };
    explicit HistoryCommands(const Parts &parts);

    /// Where the look-ups and kept words of this user are kept; read at once.
    /// With none, they last as long as the window and nothing is written.
    void setStateFolder(const QString &folder);
    /// The direction the window now shows.
    void setDirection(Direction shown);

    /// Counts the selected entry as looked up: it joins the history, and the
    /// places ahead of it to go forward to are dropped.
    void record();
    /// The hint's offer at position was chosen, -1 for none: a kept word
    /// remembers the text it was reached from through a base form.
    void hintChosen(qsizetype position);
    /// Records the selected entry when the search text leads to it: its head
    /// word begins with the text, or there is no text.
    void recordIfSought();
    /// headWord was reached from word, a form built on it.
    void reachedFrom(const QString &headWord, const QString &word) { tracker.reachedFrom(headWord, word); }

signals:
    /// A place in the history is in the other direction.
    void directionWanted(Direction direction);
    /// What a command just did, for the status line.
    void done(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenu(QAction *before);
    bool isHistoryKey(const QKeySequence &pressed) const;
    bool choosesEntry(QObject *watched, QEvent *event) const;
    bool isSought() const;
    void selectionChanged();
    void goTo(const Place &place);
    void mnuKembali_Click();
    void mnuMaju_Click();
    void updateNavigation();
    void fillHistoryMenu();
    void mnuHapusRiwayat_Click();
    void mnuSimpanKata_Click();
    void showKeptMarker();
    void mnuKataDisimpan_Click();
    void mnuEksporKata_Click();
    void tellStateFailure(const Failure &failure, const QString &text);
    void tellUnsaved(const Result<> &saved);

    const Parts parts;
    Direction shown = Direction::EnglishIndonesian;
    LookUpTracker tracker;
    // The state files told of with a box this session: a later failure of
    // one goes to the status line only.
    QSet<QString> toldStateFiles;

    QMenu *mnuRiwayat;
    QAction *mnuKembali;
    QAction *mnuMaju;
    QAction *mnuHapusRiwayat;
    QAction *mnuSimpanKata;
    QAction *mnuKataDisimpan;
    QAction *mnuEksporKata;
};
