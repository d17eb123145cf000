#pragma once

#include "domain/keptwordlist.h"
#include "domain/lookuphistory.h"

#include <QObject>
#include <QScopedValueRollback>
#include <QTimer>

// What counts as a look-up in one window, and what remembers it: the history
// with its trail back and forward, the kept words, the second of rest on an
// entry the user chose that makes it looked up, and the word an entry was
// reached from through a base form. The window tells it what the user does
// and shows what it answers; it knows no widget.
class LookUpTracker : public QObject
{
    Q_OBJECT

public:
    explicit LookUpTracker(QObject *parent = nullptr);

    /// Reads folder's history and kept words; gives the failures to tell.
    QList<Failure> open(const QString &folder);

    LookUpHistory &history() { return lookUps; }
    KeptWordList &keptWords() { return kept; }

    /// The user typed or clicked: what is selected from now on is theirs.
    void userInput() { userChoosing = true; }
    /// A load or an edit replaced the table and showed its entry without the
    /// user choosing it.
    void tableReplaced();
    /// The entry selected is now headWord; one the user chose starts the
    /// rest that counts it as looked up.
    void selectionChanged(const QString &headWord);
    /// headWord was reached from word, a form built on it; empty to forget.
    void reachedFrom(const QString &headWord, const QString &word);
    /// The word headWord was reached from, if it was the latest reached.
    QString lookedUpAs(const QString &headWord) const;

    /// Counts place as looked up; an empty word is none. A failure is the
    /// history file's that could not be written.
    Result<> record(const Place &place);
    bool isResting() const { return restTimer.isActive(); }
    void stopResting() { restTimer.stop(); }
    /// While it lives, selections are the trail's going back or forward,
    /// not the user's choice.
    [[nodiscard]] QScopedValueRollback<bool> navigation() { return QScopedValueRollback<bool>(navigating, true); }

signals:
    /// An entry the user chose has stayed selected for a second.
    void rested();

private:
    LookUpHistory lookUps;
    KeptWordList kept;
    QTimer restTimer;
    bool navigating = false;
    bool userChoosing = false;
    QString hintedHeadWord;
    QString hintedFrom;
};
