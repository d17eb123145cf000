#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

/// The translations and senses of one dictd entry, from the lines of its
/// records after their head lines, in UTF-8 that IsUtf8 takes. A record's
/// first line, and each numbered "1. ", names translations: its parts between
/// ", ", wiki links "[[page|text]]" as their text and a trailing sense number
/// ("bank 2.") gone. A sense number alone divides senses; every other line is
/// a sense. Each line is simplified, and each translation and sense is kept
/// once, where it first comes.
class DictdMeaning
{
public:
    void clear();
    void addRecord(QByteArrayView lines);

    /// The translations joined with ", ", then each sense after "; " but one
    /// that is the translations so joined.
    void appendJoined(QByteArray &out) const;
    QStringList translations() const;
    QStringList senses() const;

private:
    struct Part
    {
        qsizetype from;
        qsizetype size;
    };
    void addTranslations(QByteArrayView line);
    void addNew(QList<Part> &parts, QByteArrayView part);
    QByteArrayView view(Part part) const { return QByteArrayView(text).sliced(part.from, part.size); }
    QStringList strings(const QList<Part> &parts) const;

    QByteArray text; // every part, one after the other
    QList<Part> translationParts;
    QList<Part> senseParts;
    // Reused for each line.
    QByteArray line;
    QByteArray unlinked;
};
