#pragma once

#include "store/failure.h"
#include "store/fingerprint.h"
#include "store/linebatch.h"
#include "store/linetable.h"
#include "store/writefault.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// One open dictionary: the non-empty lines of the file last read or written,
// in file order, that file's path, and what is known of the file on disk.
// Every read replaces the lines and the path; every rewrite writes the path
// and, when it succeeds, changes the lines to match. A table position is a
// word-list position.
//
// Every rewrite holds the lock file beside the path while it works, and
// writes only if the file still holds what this object last read or wrote
// there; otherwise it fails with Failure::Outcome::ChangedElsewhere. A
// rewrite goes to a temporary file that replaces the file whole, so the file
// is always either the old or the new one. A change gives the position of the
// line it wrote (-1 when none); a failed one leaves the lines as they were.
class DictionaryFile
{
public:
    /// Reads the file at path into the lines and makes it the path. A missing
    /// file is created empty. On failure the lines are empty and, until a
    /// later read succeeds, every rewrite is refused, so an unread file is
    /// never written over.
    Result<> ReadDictionaryFile(const QString &path);

    const LineTable &lines() const { return DictLines; }
    const QString &path() const { return DictPath; }

    /// Whether the file last read held empty lines or a last line without CR
    /// LF, which its first rewrite tidies away; false once it is rewritten.
    bool isUntidy() const { return untidy; }

    /// Rewrites the file without the line at position; a position that
    /// matches no line leaves none out.
    Result<qsizetype> RemoveEntry(qsizetype position);

    /// Rewrites the file with word TAB meaning after the leading run of lines
    /// whose head words sort before word.
    Result<qsizetype> InsertEntry(const QString &word, const QString &meaning);

    /// Rewrites the file once, without the line at position and with word TAB
    /// meaning at its ordered place among the others.
    Result<qsizetype> ReplaceEntry(qsizetype position, const QString &word, const QString &meaning);

    /// Rewrites the file once, without the line at removeAt (none when -1)
    /// and with line, the bytes of a line as read, at insertAt of what is left
    /// (none when empty): puts back exactly a line a change took out.
    Result<qsizetype> SpliceLine(qsizetype removeAt, qsizetype insertAt, const QByteArray &line);

    /// The bytes of the file as they are now on disk.
    Result<QByteArray> ReadFileBytes() const;

    /// Rewrites the file with exactly bytes and reads them into the lines, as
    /// a read does: puts back a file as it was before its first rewrite tidied it.
    Result<> RestoreFile(const QByteArray &bytes);

    /// Rewrites the file once with every line added where InsertEntry would
    /// put it, taken one after another; gives the position each line of
    /// added holds in the new lines, in added's order.
    Result<QList<qsizetype>> InsertEntries(const LineBatch &added);

    /// Rewrites the file once without the lines at positions (distinct, in
    /// any order): takes back exactly what InsertEntries added.
    Result<> RemoveLines(const QList<qsizetype> &positions);

    /// Rewrites the file once with each line of lines, as it is, at the
    /// position positions gives it in the new lines: puts back exactly what
    /// RemoveLines took out.
    Result<> PutLines(const LineBatch &lines, const QList<qsizetype> &positions);

    /// For tests: every rewrite from now on counts its steps on fault, which
    /// must outlive its use; nullptr ends it.
    void injectWriteFault(WriteFault *injected) { fault = injected; }

private:
    Result<> readLines();
    Result<> mayWrite() const;
    Result<> write(QByteArrayView bytes);
    template<typename Change>
    auto underLock(Change change) -> decltype(change());
    template<typename InsertAt>
    Result<qsizetype> splice(qsizetype removeAt, InsertAt insertAt, const QByteArray &line);

    LineTable DictLines;
    QString DictPath;
    // Why the last read failed; empty when it succeeded.
    QString unreadReason;
    // The file as this object last read or wrote it; none before a read.
    std::optional<FileFingerprint> known;
    // Whether known's digest is still to be taken from the lines: the bytes
    // of a tidy file are the table's own until they change, and a load need
    // not digest what may never be written. The first write takes it.
    bool digestPending = false;
    // Whether the file as last read differs from the lines' bytes.
    bool untidy = false;
    WriteFault *fault = nullptr;
};

/// The text of a line before its first TAB; the whole line when it has none.
QStringView HeadWord(QStringView line);

/// The text of a line after its first TAB; empty when it has none.
QStringView Meaning(QStringView line);

/// The line with every TAB turned into " =" and a line break.
QString DisplayText(QStringView line);
