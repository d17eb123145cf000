#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

/// Lines for a dictionary file, as it holds them: Windows-1252 bytes, head
/// word TAB meaning, without CR LF. All of them share one block, so a million
/// lines are not a million allocations.
class EntryLines
{
public:
    qsizetype size() const { return ends.size(); }
    bool isEmpty() const { return ends.isEmpty(); }
    /// The bytes of every line together.
    qsizetype byteSize() const { return text.size(); }

    void reserve(qsizetype lines, qsizetype bytes);
    /// Adds word TAB meaning; the word holds no TAB, neither holds CR or LF.
    void append(QByteArrayView word, QByteArrayView meaning);
    /// Adds a line as another EntryLines holds it.
    void appendLine(QByteArrayView line);

    QByteArrayView line(qsizetype position) const;
    /// The line before its TAB.
    QByteArrayView word(qsizetype position) const;
    /// The line after its TAB.
    QByteArrayView meaning(qsizetype position) const;

private:
    QByteArray text;
    QList<qsizetype> ends; // one past each line's last byte
    QList<qsizetype> wordEnds; // where each line's TAB is, or its end
};
