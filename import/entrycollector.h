#pragma once

#include "import/sourcecontent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// Gathers the records of a dictionary source. Records of one head word
/// (letter case ignored) make one entry, as a dictionary program shows them
/// together: its translations first, then its senses. Each entry's word is
/// its head word as ImportHeadWord makes it.
class EntryCollector
{
public:
    /// With withTranslations, each entry lists its translations too.
    explicit EntryCollector(bool withTranslations);

    void reserve(qsizetype records);
    void add(const QString &word, const QStringList &translations, const QStringList &senses);
    /// A record as lines TextLines gives: the first names the translations,
    /// the others are senses.
    void addLines(const QString &word, const QStringList &lines);
    QList<SourceEntry> take();

private:
    struct Gathered
    {
        QString word;
        // The lines of the one record seen so far, left unsplit: most head
        // words have one record, and then the meaning often is its line.
        QStringList lines;
        QStringList translations;
        QStringList senses;
        bool split = false;
    };
    Gathered &find(const QString &word, bool &found);
    static void split(Gathered &entry);

    bool withTranslations;
    QList<Gathered> gathered;
    // While each head word comes after the last, none can repeat one, so
    // sorted sources need no look-ups.
    bool inOrder = true;
    QHash<QString, qsizetype> byWord;
};

/// A head word as the program's add makes one: simplified, lower-cased.
QString ImportHeadWord(const QString &word);

/// text.simplified(), without a copy when text is simple already.
QString Simplified(QString text);

/// The translations named in a line of text: its parts between commas and
/// semicolons that are outside brackets, trimmed.
QStringList SplitTranslations(QStringView line);

/// Every line of text trimmed, with its runs of white space made one space;
/// empty lines left out.
QStringList TextLines(QString text);

/// One line for a reader: the translations joined with ", ", then the
/// senses, each after "; ".
QString JoinMeaning(const QStringList &translations, const QStringList &senses);
