#pragma once

#include "state/keptwords.h"

#include <QHash>

class LineTable;

// The words kept to learn, a list per direction, kept in the state folder
// when there is one. A word is its head word: an edit that keeps the head
// word keeps the word, and one that renames it leaves the old word kept with
// the meaning it had. A file that fails never stops it: the words then last
// as long as the program, and the failure is given back to be told.
class KeptWordList
{
public:
    /// Reads both directions' words from folder; gives the failures of the
    /// files that could not be read.
    QList<Failure> open(const QString &folder);

    const QList<KeptWord> &words(const QString &direction) { return kept[direction]; }
    bool isKept(const QString &direction, const QString &word) const;
    /// Keeps word, or takes it out when it was kept; kept says which it is
    /// now, whether or not its file could be written.
    struct Toggled
    {
        bool kept = false;
        Result<> saved;
    };
    Toggled toggle(const QString &direction, const KeptWord &word);

    /// direction's words with each meaning as table now has it, the kept one
    /// for a word it lacks.
    QList<KeptWord> current(const QString &direction, const LineTable &table) const;

private:
    QString folder;
    QHash<QString, QList<KeptWord>> kept;
};
