#pragma once

#include "entrylines.h"
#include "linetable.h"
#include "storestatus.h"

#include <QList>
#include <QString>
#include <QStringView>

// The open dictionary: the non-empty lines of the file last read or written,
// in file order, and that file's path. Every read replaces both; every
// rewrite writes DictPath and, when it succeeds, changes DictLines to match.
// A table position is a word-list position.
extern LineTable DictLines;
extern QString DictPath;

/// Reads the file at path into DictLines and makes it DictPath. A missing file
/// is created empty. On failure DictLines is empty and, until a later read of
/// it succeeds, every rewrite is refused, so an unread file is never written over.
[[nodiscard]] StoreStatus ReadDictionaryFile(const QString &path);

/// The text of a line before its first TAB; the whole line when it has none.
QStringView HeadWord(QStringView line);

/// The line with every TAB turned into " =" and a line break.
QString DisplayText(QStringView line);

// Every rewrite below holds the lock file beside DictPath while it works, and
// writes only if the file still holds what this program last read or wrote
// there; otherwise it fails with changedElsewhere. A rewrite goes to a
// temporary file that replaces DictPath whole, so the file is always either
// the old or the new one. On success DictLines is the table written and the
// status gives the position of the line written (-1 when none); on failure
// DictLines is unchanged.

/// Rewrites DictPath without the line at position; a position that matches no
/// line leaves none out.
[[nodiscard]] StoreStatus RemoveEntry(qsizetype position);

/// Rewrites DictPath with word TAB meaning after the leading run of lines
/// whose head words sort before word.
[[nodiscard]] StoreStatus InsertEntry(const QString &word, const QString &meaning);

/// Rewrites DictPath once, without the line at position and with word TAB
/// meaning at its ordered place among the others.
[[nodiscard]] StoreStatus ReplaceEntry(qsizetype position, const QString &word, const QString &meaning);

/// Rewrites DictPath once, without the line at removeAt (none when -1) and
/// with line, the bytes of a line as read, at insertAt of what is left (none
/// when empty): puts back exactly a line a change took out.
[[nodiscard]] StoreStatus SpliceLine(qsizetype removeAt, qsizetype insertAt, const QByteArray &line);

/// Whether the file last read held empty lines or a last line without CR LF,
/// which its first rewrite tidies away; false once it has been rewritten.
bool DictFileIsUntidy();

/// The bytes of the file at DictPath as they are now.
[[nodiscard]] StoreStatus ReadFileBytes(QByteArray &bytes);

/// Rewrites DictPath with exactly bytes and reads them into DictLines, as a
/// read does: puts back a file as it was before its first rewrite tidied it.
[[nodiscard]] StoreStatus RestoreFile(const QByteArray &bytes);

/// Rewrites DictPath once with every line added where InsertEntry would put
/// it, taken one after another.
[[nodiscard]] StoreStatus InsertEntries(const EntryLines &lines);
