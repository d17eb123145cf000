#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The open dictionary: the non-empty lines of the file last read, in file
// order, and that file's path. Every read replaces both; every rewrite writes
// DictPath. A table position is a word-list position.
extern QStringList DictLines;
extern QString DictPath;

/// What a store operation met: ok, or the file concerned and the reason.
struct StoreStatus
{
    bool ok = true;
    QString path;
    QString reason;
    // The file on disk is no longer the one read (another program changed
    // it), so nothing was written: read it again, then repeat the change.
    bool changedElsewhere = false;

    static StoreStatus failure(const QString &path, const QString &reason)
    {
        return {false, path, reason, false};
    }
};

/// Reads the file at path into DictLines and makes it DictPath. A missing file
/// is created empty. On failure DictLines is empty and, until a later read of
/// it succeeds, every rewrite is refused, so an unread file is never written over.
[[nodiscard]] StoreStatus ReadDictionaryFile(const QString &path);

/// The text of a line before its first TAB; the whole line when it has none.
QStringView HeadWord(QStringView line);

/// The line with every TAB turned into " =" and a line break.
QString DisplayText(QStringView line);

/// Ordinal order: by character code, a proper prefix first, no case folding.
bool SortsBefore(QStringView a, QStringView b);

/// The table position a new line with this head word goes to: after the
/// leading run of lines whose head words sort before it.
qsizetype InsertionPoint(QStringView word);

// Every rewrite below holds the lock file beside DictPath while it works, and
// writes only if the file still holds what this program last read or wrote
// there; otherwise it fails with changedElsewhere. A rewrite goes to a
// temporary file that replaces DictPath whole, so the file is always either
// the old or the new one.

/// Rewrites DictPath from DictLines without the line at position; a position
/// that matches no line leaves none out. DictLines is unchanged.
[[nodiscard]] StoreStatus RemoveEntry(qsizetype position);

/// Rewrites DictPath from DictLines with word TAB meaning at InsertionPoint(word).
/// DictLines is unchanged.
[[nodiscard]] StoreStatus InsertEntry(const QString &word, const QString &meaning);

/// A line to add: its head word and meaning.
struct DictEntry
{
    QString word;
    QString meaning;
};

/// Rewrites DictPath once from DictLines with every entry added where
/// InsertEntry would put it, taken one after another. DictLines unchanged.
[[nodiscard]] StoreStatus InsertEntries(const QList<DictEntry> &entries);

/// Rewrites DictPath once, without the line at position and with word TAB
/// meaning at its ordered place among the others. On success DictLines holds
/// the table without the removed line.
[[nodiscard]] StoreStatus ReplaceEntry(qsizetype position, const QString &word, const QString &meaning);
