#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The irregular English forms and their base forms ("went" -> "go",
// "children" -> "child"), read from a folder of word-list exception files
// (noun.exc, verb.exc, adj.exc, adv.exc): one form a line, then its bases.
class IrregularForms
{
public:
    /// Reads the files that are there; a missing folder or file gives fewer
    /// forms, never a failure, as the regular rules still work without them.
    static IrregularForms fromFolder(const QString &folder);
    /// The folder the installed language data is read from.
    static QString installedFolder();

    /// The base forms of an irregular form, in file order; none for others.
    QStringList baseFormsOf(QStringView form) const;
    /// Each base form with its irregular forms: "go" with "went" and "gone".
    QHash<QString, QStringList> formsByBase() const;
    bool isEmpty() const { return bases.isEmpty(); }

private:
    QHash<QString, QStringList> bases;
};
