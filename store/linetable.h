#pragma once

#include "store/failure.h"
#include "store/wordindex.h"

#include <QByteArray>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>
#include <string>

// The non-empty lines of a dictionary file, in file order, held as the bytes a
// rewrite writes: every line followed by CR LF, no empty lines. A line is
// decoded only when asked for. Copies share the bytes until one is changed.
class LineTable
{
public:
    /// Cuts a file's bytes at every CR LF; a lone CR or LF stays in its line,
    /// empty lines go and the last line gains its CR LF. The bytes are reused
    /// in place, so the table costs little more than the file. When the
    /// table's bytes are to differ from the file's, beforeTidying is called
    /// once, with the file's bytes, before any of them changes.
    static LineTable fromFileBytes(QByteArray bytes,
                                   const std::function<void(QByteArrayView fileBytes)> &beforeTidying = {});

    qsizetype size() const { return starts.size(); }
    bool isEmpty() const { return starts.isEmpty(); }

    /// The bytes of the line at position, without its CR LF.
    QByteArrayView lineBytes(qsizetype position) const;
    /// The bytes of the line's head word: before its first TAB, or all of it.
    QByteArrayView headWordBytes(qsizetype position) const;
    /// The bytes of the line's meaning: after its first TAB; none, where the
    /// line ends, when it has no TAB.
    QByteArrayView meaningBytes(qsizetype position) const;
    /// The decoded line.
    QString at(qsizetype position) const;
    /// The decoded head word.
    QString headWord(qsizetype position) const;
    QStringList toStringList() const;

    /// Every line followed by CR LF: what a rewrite of the table writes.
    QByteArrayView bytes() const { return text; }
    /// Where each line starts in bytes().
    std::span<const quint32> lineStarts() const { return {starts.constData(), size_t(starts.size())}; }

    bool operator==(const LineTable &other) const { return text == other.text; }

    /// Whether the head words are in ordinal order and each its own case
    /// fold, as the program writes them: a search halving the file's bytes
    /// then finds what a find here finds.
    bool inProgramOrder() const;

    /// The position a new line with this head word goes to: after the leading
    /// run of lines whose head words sort before it, in ordinal order.
    qsizetype insertionPoint(QStringView word) const;

    /// First position whose head word begins with prefix, ignoring case; -1
    /// when none, and always -1 for an empty prefix.
    qsizetype findPrefix(QStringView prefix) const;
    /// First position whose head word equals text, ignoring case; -1 when none.
    qsizetype findExact(QStringView text) const;

    /// Takes out the line at removeAt (none when -1), then puts line (bytes
    /// without CR LF; none when empty) at insertAt of what is left.
    void splice(qsizetype removeAt, qsizetype insertAt, QByteArrayView line);

private:
    qsizetype lineEnd(qsizetype position) const;
    bool sortsBeforeWord(qsizetype position, QStringView word) const;
    bool inOrderAround(qsizetype position) const;
    bool inOrder() const;
    void checkHeadWordsUnlessKnown() const;
    bool findsByOrder() const;
    void buildIndex() const;
    template<typename Matches>
    qsizetype findFirst(QStringView text, Matches matches) const;
    template<typename Matches>
    qsizetype findInOrder(const std::u16string &folded, Matches matches) const;

    QByteArray text;
    QList<quint32> starts;
    // What is known of the head words: worked out when a find or an insertion
    // point first needs it, as a load need not look at them, and kept across
    // splices. Copies share it until one of them is spliced.
    struct HeadWordFacts : QSharedData
    {
        // Whether they are in ordinal order, and each its own case fold.
        std::optional<bool> ordered;
        std::optional<bool> folded;
        // Head words in order and folded, as the program writes them, are
        // found by halving; others build the index at their first find.
        bool indexed = false;
        WordIndex index;
    };
    QExplicitlySharedDataPointer<HeadWordFacts> facts {new HeadWordFacts};
};

/// Ordinal order of a head word held as bytes against a typed one: by
/// character code, a proper prefix first, no case folding. Negative, zero or
/// positive as a is before, equal to or after b.
int CompareOrdinal(QByteArrayView a, QStringView b);
int CompareOrdinal(QByteArrayView a, QByteArrayView b);

/// A number for the first eight bytes of a head word: where two words' numbers
/// differ, the words are in that ordinal order; where they are equal, only
/// CompareOrdinal can tell.
quint64 OrdinalPrefix(QByteArrayView word);

/// The table of the dictionary file at path, only read: nothing is made,
/// tidied or locked; beforeTidying is called as fromFileBytes calls it. A
/// file that cannot be read is a Failure naming it.
Result<LineTable> ReadLineTable(const QString &path,
                                const std::function<void(QByteArrayView fileBytes)> &beforeTidying = {});
