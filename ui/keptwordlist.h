#pragma once

#include "keptwords.h"

#include <QHash>

class LineTable;
class QWidget;

// The words kept to learn, a list per direction, kept in the state folder
// when there is one. A word is its head word: an edit that keeps the head
// word keeps the word, and one that renames it leaves the old word kept with
// the meaning it had. Failures are told over the window and never stop it.
class KeptWordList
{
public:
    explicit KeptWordList(QWidget *window)
        : window(window)
    {
    }

    void open(const QString &folder);

    const QList<KeptWord> &words(const QString &direction) { return kept[direction]; }
    bool isKept(const QString &direction, const QString &word) const;
    /// Keeps word, or takes it out when it was kept; true when it is kept now.
    bool toggle(const QString &direction, const KeptWord &word);

    /// direction's words with each meaning as table now has it, the kept one
    /// for a word it lacks.
    QList<KeptWord> current(const QString &direction, const LineTable &table) const;

private:
    QWidget *window;
    QString folder;
    QHash<QString, QList<KeptWord>> kept;
};
