#include "dictionary.h"

#include "atomicwrite.h"
#include "fingerprint.h"
#include "savelock.h"
#include "windows1252.h"

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <cstring>
#include <optional>

QStringList DictLines;
QString DictPath;

namespace {

// Why the last read of DictPath failed; empty when it succeeded.
QString UnreadReason;

// DictPath as this program last read or wrote it; none before the first read.
std::optional<FileFingerprint> Known;

StoreStatus fail(const QString &reason)
{
    return StoreStatus::failure(DictPath, reason);
}

// Cuts lines at every CR LF as the file's blocks arrive; a lone CR or LF
// stays in its line, and empty pieces go. Only the line being cut is held
// besides the table, never the whole file.
class LineCutter
{
public:
    void take(QByteArrayView block)
    {
        // A CR at the end of the last block may pair with an LF in this one.
        qsizetype searchFrom = unended.size();
        unended.append(block);
        const char *const data = unended.constData();
        qsizetype lineStart = 0;
        while (const auto *lf = static_cast<const char *>(
                   std::memchr(data + searchFrom, '\n', size_t(unended.size() - searchFrom)))) {
            const qsizetype at = lf - data;
            searchFrom = at + 1;
            if (at == lineStart || data[at - 1] != '\r')
                continue;
            if (at - 1 > lineStart)
                lines.append(DecodeWindows1252(QByteArrayView(data + lineStart, data + at - 1)));
            lineStart = at + 1;
        }
        unended.remove(0, lineStart);
    }

    QStringList finish()
    {
        if (!unended.isEmpty())
            lines.append(DecodeWindows1252(unended));
        return std::move(lines);
    }

private:
    QByteArray unended;
    QStringList lines;
};

StoreStatus readLines(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        // A missing dictionary is an empty one; leave the file for the next write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(file.errorString());
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    LineCutter cutter;
    const std::optional<FileFingerprint> read =
        ReadFingerprinted(file, [&cutter](QByteArrayView block) { cutter.take(block); });
    if (!read)
        return fail(file.errorString());
    Known = read;
    DictLines = cutter.finish();
    return {};
}

// Index in DictLines before which a line with this head word goes, passing
// over the line at skip.
qsizetype insertionPoint(QStringView word, qsizetype skip)
{
    qsizetype i = 0;
    for (; i < DictLines.size(); ++i) {
        if (i != skip && !SortsBefore(HeadWord(DictLines.at(i)), word))
            break;
    }
    return i;
}

bool appendLine(QByteArray &bytes, QStringView line)
{
    if (!AppendWindows1252(line, bytes))
        return false;
    bytes.append("\r\n");
    return true;
}

StoreStatus unencodable(QStringView line)
{
    const qsizetype at = FindUnencodable(line);
    const char32_t code = QStringView(line.mid(at)).toUcs4().value(0);
    return fail(QStringLiteral("the character U+%1 cannot be written in Windows-1252")
                    .arg(QString::number(code, 16).toUpper(), 4, QLatin1Char('0')));
}

// The file's bytes: DictLines without the line at skip, with added placed
// before the line at insertAt (no line is added when added is empty).
StoreStatus encodeTable(qsizetype skip, qsizetype insertAt, QStringView added, QByteArray &bytes)
{
    bytes.reserve(bytes.size() + DictLines.size() * 64);
    for (qsizetype i = 0; i <= DictLines.size(); ++i) {
        if (i == insertAt && !added.isEmpty() && !appendLine(bytes, added))
            return unencodable(added);
        if (i == DictLines.size())
            break;
        const QString &line = DictLines.at(i);
        if (i != skip && !line.isEmpty() && !appendLine(bytes, line))
            return unencodable(line);
    }
    return {};
}

StoreStatus changedElsewhere()
{
    StoreStatus status = fail(QStringLiteral("the dictionary was changed by another program since it was read, "
                                             "so nothing was written"));
    status.changedElsewhere = true;
    return status;
}

// Run under the save lock, so that no other save comes between it and the write.
StoreStatus checkUnchanged()
{
    QString error;
    switch (MatchFile(DictPath, *Known, error)) {
    case FileMatch::Same:
        return {};
    case FileMatch::Changed:
        return changedElsewhere();
    case FileMatch::Unreadable:
        break;
    }
    return fail(QStringLiteral("it cannot be read to check that no other program changed it (%1), "
                               "so nothing was written").arg(error));
}

StoreStatus writeFile(const QByteArray &bytes)
{
    if (const QString error = WriteFileAtomically(DictPath, bytes); !error.isEmpty())
        return fail(error);
    Known = FingerprintOf(bytes);
    return {};
}

// Why DictPath must not be written now; ok when it may be.
StoreStatus writeRefusal()
{
    if (!UnreadReason.isEmpty())
        return fail(QStringLiteral("it could not be read (%1), so it is not written over").arg(UnreadReason));
    if (!Known)
        return fail(QStringLiteral("no dictionary has been read, so none is written"));
    return {};
}

// Writes the new bytes of DictPath under the save lock, if no other program
// changed the file since it was read.
StoreStatus save(const QByteArray &bytes)
{
    QLockFile lock(SaveLockPath(DictPath));
    if (const QString refused = TakeSaveLock(lock, DictPath); !refused.isEmpty())
        return fail(refused);
    if (StoreStatus status = checkUnchanged(); !status.ok)
        return status;
    return writeFile(bytes);
}

StoreStatus rewrite(qsizetype skip, qsizetype insertAt, QStringView added)
{
    if (StoreStatus refused = writeRefusal(); !refused.ok)
        return refused;
    QByteArray bytes;
    if (StoreStatus status = encodeTable(skip, insertAt, added, bytes); !status.ok)
        return status;
    return save(bytes);
}

QString newLine(const QString &word, const QString &meaning)
{
    return word + QLatin1Char('\t') + meaning;
}

} // namespace

StoreStatus ReadDictionaryFile(const QString &path)
{
    DictPath = path;
    DictLines.clear();
    Known.reset();
    StoreStatus status = readLines(path);
    UnreadReason = status.ok ? QString() : status.reason;
    return status;
}

QStringView HeadWord(QStringView line)
{
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.first(tab);
}

QString DisplayText(QStringView line)
{
    return line.toString().replace(u'\t', QStringLiteral(" =\r\n"));
}

bool SortsBefore(QStringView a, QStringView b)
{
    // Compares UTF-16 code units, so codes above U+00FF sort by their full code.
    return a.compare(b, Qt::CaseSensitive) < 0;
}

qsizetype InsertionPoint(QStringView word)
{
    return insertionPoint(word, -1);
}

StoreStatus RemoveEntry(qsizetype position)
{
    return rewrite(position, -1, {});
}

StoreStatus InsertEntry(const QString &word, const QString &meaning)
{
    return rewrite(-1, InsertionPoint(word), newLine(word, meaning));
}

StoreStatus ReplaceEntry(qsizetype position, const QString &word, const QString &meaning)
{
    const StoreStatus status = rewrite(position, insertionPoint(word, position), newLine(word, meaning));
    if (status.ok && position >= 0 && position < DictLines.size())
        DictLines.removeAt(position);
    return status;
}

StoreStatus InsertEntries(const QList<DictEntry> &entries)
{
    if (StoreStatus refused = writeRefusal(); !refused.ok)
        return refused;
    // A word goes before the first line whose head word does not sort before
    // it; that is the first place where the greatest head word so far does
    // not. Those greatest head words run in order, so the place is found by
    // halving, and the word is the greatest so far at its own place.
    QStringList table = DictLines;
    QList<QStringView> greatest;
    greatest.reserve(table.size() + entries.size());
    for (const QString &line : std::as_const(DictLines)) {
        const QStringView head = HeadWord(line);
        greatest.append(greatest.isEmpty() || SortsBefore(greatest.last(), head) ? head : greatest.last());
    }
    for (const DictEntry &entry : entries) {
        const auto place = std::lower_bound(greatest.begin(), greatest.end(), QStringView(entry.word), SortsBefore);
        const qsizetype at = place - greatest.begin();
        greatest.insert(at, QStringView(entry.word));
        table.insert(at, newLine(entry.word, entry.meaning));
    }
    QByteArray bytes;
    bytes.reserve(table.size() * 64);
    for (const QString &line : std::as_const(table)) {
        if (!line.isEmpty() && !appendLine(bytes, line))
            return unencodable(line);
    }
    return save(bytes);
}
