#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

/// Lines for a dictionary file, as it holds them: Windows-1252 bytes, head
/// word TAB meaning, CR LF after each. All of them share one block, so a
/// million lines are not a million allocations, and lines that go into a
/// file as they are need no copying.
class LineBatch
{
public:
    qsizetype size() const { return ends.size(); }
    bool isEmpty() const { return ends.isEmpty(); }
    /// Whether each head word comes after the one before, in ordinal order.
    /// False may also mean only that lines were added that were not looked at.
    bool ascends() const { return ascending; }
    /// Every line followed by CR LF.
    const QByteArray &bytes() const { return text; }

    void reserve(qsizetype lines, qsizetype bytes);
    /// Adds word TAB meaning; the word holds no TAB, neither holds CR or LF.
    void append(QByteArrayView word, QByteArrayView meaning);
    /// Adds a line as another LineBatch holds it.
    void appendLine(QByteArrayView line);
    /// Adds the lines of other from first up to last, as they are.
    void appendLines(const LineBatch &other, qsizetype first, qsizetype last);

    /// Where a line made in place starts: the bytes from here on, to which
    /// it is appended, then kept by endLine or dropped by dropLine.
    QByteArray &lineInPlace() { return text; }
    /// Keeps the bytes appended since the last line as a line whose TAB (or
    /// end, when it has none) is at wordEnd.
    void endLine(qsizetype wordEnd);
    /// Drops the bytes appended since the last line.
    void dropLine();

    /// The line, without its CR LF.
    QByteArrayView line(qsizetype position) const;
    /// The line before its TAB.
    QByteArrayView word(qsizetype position) const;
    /// The line after its TAB.
    QByteArrayView meaning(qsizetype position) const;

private:
    qsizetype start(qsizetype position) const { return position == 0 ? 0 : ends[position - 1] + 2; }

    QByteArray text;
    QList<qsizetype> ends; // one past each line's last byte, before its CR LF
    QList<qsizetype> wordEnds; // where each line's TAB is, or its end
    bool ascending = true;
};
