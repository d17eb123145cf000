#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The irregular English forms and their base forms ("went" -> "go",
// "children" -> "child"), read from a folder of word-list exception files
// (noun.exc, verb.exc, adj.exc, adv.exc): one form a line, then its bases.
// The files are kept as read and searched by halving where they are sorted
// by form, as they ship, else line by line: a look-up asks of a few forms,
// and making a table of all of them would cost more than the look-up.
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
    bool isEmpty() const { return !anyBase; }

private:
    struct ExceptionFile
    {
        // Where a line starts and ends, without its line end, and where its
        // form does.
        struct Line
        {
            qsizetype start = 0;
            qsizetype end = 0;
            qsizetype formStart = 0;
            qsizetype formEnd = 0;
        };

        QByteArray bytes;
        QList<Line> lines;
        bool sortedByForm = true;

        QByteArrayView line(qsizetype index) const;
        QByteArrayView form(qsizetype index) const;
    };

    QList<qsizetype> linesOf(const ExceptionFile &file, QByteArrayView form) const;

    QList<ExceptionFile> files;
    bool anyBase = false;
};
