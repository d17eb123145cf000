#pragma once

#include "sourceentry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// Gathers the records of a dictionary source. Records of one head word
/// (letter case ignored) make one entry, as a dictionary program shows them
/// together: its translations first, then its senses.
class EntryCollector
{
public:
    void add(const QString &word, const QStringList &translations, const QStringList &senses);
    QList<SourceEntry> take();

private:
    struct Gathered
    {
        QString word;
        QStringList translations;
        QStringList senses;
    };
    QList<Gathered> gathered;
    QHash<QString, qsizetype> byWord;
};

/// The translations named in a line of text: its parts between commas and
/// semicolons that are outside brackets, trimmed.
QStringList SplitTranslations(QStringView line);

/// Every line of text trimmed, with its runs of white space made one space;
/// empty lines left out.
QStringList TextLines(QStringView text);

/// One line for a reader: the translations joined with ", ", then the
/// senses, each after "; ".
QString JoinMeaning(const QStringList &translations, const QStringList &senses);
