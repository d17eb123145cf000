#pragma once

#include "store/failure.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <string>

// A dictionary file searched where it lies, by halving its bytes: a question
// costs a few small reads instead of the whole file. The answers are a
// LineTable's over the same file only when its head words are in ordinal
// order, each its own case fold, one line to a CR LF; every line a search
// reads is checked for that, and anything else puts the file in doubt, after
// which no answer of it is to be used. Those few lines say nothing of the
// rest: only a whole read tells that a file is in order, so a caller asks
// this only of a file one has found so. Positions are the byte offsets where
// lines start.
class SortedFile
{
public:
    /// The file at path, open to read. A file that cannot be opened is a
    /// Failure naming it.
    static Result<SortedFile> open(const QString &path);

    /// Where the line whose head word equals text, ignoring case, starts;
    /// -1 when none.
    qint64 findExact(QStringView text);
    /// Where the first line whose head word begins with prefix, ignoring
    /// case, starts; -1 when none, and always -1 for an empty prefix.
    qint64 findPrefix(QStringView prefix);
    /// The bytes of the line starting at position, without its CR LF.
    QByteArray lineBytes(qint64 position);
    QString headWord(qint64 position);

    /// Whether a read met anything a LineTable would answer otherwise: a
    /// head word out of order or not its own fold, an empty line, a lone
    /// LF, a file that changed size.
    bool inDoubt() const { return doubt; }

private:
    struct Line
    {
        qint64 start = 0;
        qint64 next = 0;
        QByteArray headWord;
    };

    explicit SortedFile(std::unique_ptr<QFile> file);
    QByteArrayView blockAt(qint64 index);
    char byteAt(qint64 offset);
    // Where byte first is in [from, limit), else limit; where it last is
    // before before, else -1.
    qint64 findForward(char byte, qint64 from, qint64 limit);
    qint64 findBackward(char byte, qint64 before);
    QByteArray bytesBetween(qint64 from, qint64 to);
    qint64 lineStartAtOrAfter(qint64 offset, qint64 limit);
    qint64 lineStartBefore(qint64 start);
    Line lineAt(qint64 start);
    bool orderedAround(const Line &line);
    qint64 lowerBound(const std::u16string &folded);

    std::unique_ptr<QFile> file;
    qint64 size = 0;
    QHash<qint64, QByteArray> blocks;
    // The block read last, as a scan reads it again and again.
    qint64 lastIndex = -1;
    QByteArray lastBlock;
    bool doubt = false;
};
