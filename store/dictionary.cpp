#include "dictionary.h"

#include "atomicwrite.h"
#include "fingerprint.h"
#include "savelock.h"
#include "windows1252.h"

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

LineTable DictLines;
QString DictPath;

namespace {

// Why the last read of DictPath failed; empty when it succeeded.
QString UnreadReason;

// DictPath as this program last read or wrote it; none before the first read.
std::optional<FileFingerprint> Known;

// Whether Known's digest is still to be taken from DictLines: the bytes of a
// tidy file are the table's own until they change, and a load need not digest
// what may never be written. The first write, which checks the file, takes it.
bool DigestPending = false;

// Whether the file as last read differs from DictLines' bytes.
bool Untidy = false;

// Line positions are 32-bit offsets into the file's bytes.
constexpr qint64 LargestFile = std::numeric_limits<quint32>::max() - 2;

StoreStatus fail(const QString &reason)
{
    return StoreStatus::failure(DictPath, reason);
}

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
    if (file.size() > LargestFile)
        return fail(QStringLiteral("the file is larger than 4 GiB, more than a dictionary can hold"));
    // Straight into one block of the file's size: readAll would grow its
    // block step by step. Whatever the file gained meanwhile follows.
    const qint64 expected = file.size();
    QByteArray bytes(expected, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), expected);
    if (got < 0)
        return fail(file.errorString());
    bytes.truncate(got);
    if (got == expected)
        bytes.append(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (bytes.size() > LargestFile)
        return fail(QStringLiteral("the file is larger than 4 GiB, more than a dictionary can hold"));
    Known = FileFingerprint{bytes.size(), 0};
    DigestPending = true;
    DictLines = LineTable::fromFileBytes(std::move(bytes), [](QByteArrayView fileBytes) {
        Known = FingerprintOf(fileBytes);
        DigestPending = false;
        Untidy = true;
    });
    return {};
}

StoreStatus unencodable(QStringView line)
{
    const qsizetype at = FindUnencodable(line);
    const char32_t code = QStringView(line.mid(at)).toUcs4().value(0);
    return fail(QStringLiteral("the character U+%1 cannot be written in Windows-1252")
                    .arg(QString::number(code, 16).toUpper(), 4, QLatin1Char('0')));
}

// The file's bytes for word TAB meaning, without CR LF.
StoreStatus encodeLine(const QString &word, const QString &meaning, QByteArray &line)
{
    const QString text = word + QLatin1Char('\t') + meaning;
    if (!AppendWindows1252(text, line))
        return unencodable(text);
    return {};
}

StoreStatus mayWrite()
{
    if (!UnreadReason.isEmpty())
        return fail(QStringLiteral("it could not be read (%1), so it is not written over").arg(UnreadReason));
    if (!Known)
        return fail(QStringLiteral("no dictionary has been read, so none is written"));
    return {};
}

StoreStatus write(QByteArrayView bytes)
{
    StoreStatus status = WriteFileAtomically(DictPath, bytes);
    if (status.ok()) {
        Known = FingerprintOf(bytes);
        DigestPending = false;
        Untidy = false;
    }
    return status;
}

// Runs change under the save lock once the file is known to hold what this
// program last read or wrote.
StoreStatus underLock(const std::function<StoreStatus()> &change)
{
    QLockFile lock(SaveLockPath(DictPath));
    if (StoreStatus status = TakeSaveLock(lock, DictPath); !status.ok())
        return status;
    // Checked under the lock, so that no other save comes between it and the write.
    if (DigestPending) {
        Known->digest = DigestOf(DictLines.bytes());
        DigestPending = false;
    }
    if (StoreStatus status = MatchFile(DictPath, *Known); !status.ok())
        return status;
    return change();
}

// The line at removeAt goes, then line goes where insertAt says among what is
// left. DictLines is changed in place and written whole, so the table is never
// held twice; a failed write puts it back as it was.
StoreStatus splice(qsizetype removeAt, const std::function<qsizetype()> &insertAt, const QByteArray &line)
{
    const bool removes = removeAt >= 0 && removeAt < DictLines.size();
    const QByteArray removed = removes ? DictLines.lineBytes(removeAt).toByteArray() : QByteArray();
    if (removes)
        DictLines.splice(removeAt, -1, {});
    const qsizetype written = line.isEmpty() ? -1 : qBound<qsizetype>(0, insertAt(), DictLines.size());
    DictLines.splice(-1, written, line);

    if (StoreStatus status = write(DictLines.bytes()); !status.ok()) {
        DictLines.splice(written, removes ? removeAt : -1, removed);
        return status;
    }
    // A CR LF inside the text made it several lines: read them as a read would.
    if (line.contains("\r\n"))
        DictLines = LineTable::fromFileBytes(DictLines.bytes().toByteArray());
    return StoreStatus::done(written);
}

// Where each new line goes among the lines of table, as if they were put in
// one after another: before the first old line that does not sort before it,
// and among the other new lines there, in order (a later equal one first).
// Such an old line starts a new highest head word, so only those are searched.
QByteArray mergedBytes(const LineTable &table, const EntryLines &added)
{
    // An import from a sorted source mostly comes in order: into an empty
    // file, its lines are then the file.
    if (table.isEmpty() && added.ascends())
        return added.bytes();
    std::vector<qsizetype> records;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (records.empty() || CompareOrdinal(table.headWordBytes(i), table.headWordBytes(records.back())) > 0)
            records.push_back(i);
    }
    struct Placed
    {
        qsizetype gap;
        qsizetype order;
    };
    std::vector<Placed> placed;
    placed.reserve(size_t(added.size()));
    for (qsizetype i = 0; i < added.size(); ++i) {
        const QByteArrayView word = added.word(i);
        const auto record = std::partition_point(records.begin(), records.end(), [&](qsizetype position) {
            return CompareOrdinal(table.headWordBytes(position), word) < 0;
        });
        placed.push_back({record == records.end() ? table.size() : *record, i});
    }
    const auto before = [&added](const Placed &a, const Placed &b) {
        if (a.gap != b.gap)
            return a.gap < b.gap;
        if (const int order = CompareOrdinal(added.word(a.order), added.word(b.order)); order != 0)
            return order < 0;
        return a.order > b.order;
    };
    if (!std::is_sorted(placed.begin(), placed.end(), before))
        std::sort(placed.begin(), placed.end(), before);

    QByteArray bytes;
    bytes.reserve(table.bytes().size() + added.bytes().size());
    qsizetype copied = 0;
    for (const Placed &place : placed) {
        const qsizetype upTo = place.gap < table.size() ? table.lineStarts()[place.gap] : table.bytes().size();
        bytes.append(table.bytes().sliced(copied, upTo - copied));
        copied = upTo;
        bytes.append(added.line(place.order));
        bytes.append("\r\n");
    }
    bytes.append(table.bytes().sliced(copied));
    return bytes;
}

} // namespace

StoreStatus ReadDictionaryFile(const QString &path)
{
    DictPath = path;
    DictLines = {};
    Known.reset();
    DigestPending = false;
    Untidy = false;
    StoreStatus status = readLines(path);
    UnreadReason = status.ok() ? QString() : status.reason;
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

StoreStatus RemoveEntry(qsizetype position)
{
    if (StoreStatus status = mayWrite(); !status.ok())
        return status;
    return underLock([position] { return splice(position, {}, {}); });
}

StoreStatus InsertEntry(const QString &word, const QString &meaning)
{
    return ReplaceEntry(-1, word, meaning);
}

StoreStatus ReplaceEntry(qsizetype position, const QString &word, const QString &meaning)
{
    if (StoreStatus status = mayWrite(); !status.ok())
        return status;
    QByteArray line;
    if (StoreStatus status = encodeLine(word, meaning, line); !status.ok())
        return status;
    return underLock([&] { return splice(position, [&word] { return DictLines.insertionPoint(word); }, line); });
}

StoreStatus SpliceLine(qsizetype removeAt, qsizetype insertAt, const QByteArray &line)
{
    if (StoreStatus status = mayWrite(); !status.ok())
        return status;
    return underLock([&] { return splice(removeAt, [insertAt] { return insertAt; }, line); });
}

bool DictFileIsUntidy()
{
    return Untidy;
}

StoreStatus ReadFileBytes(QByteArray &bytes)
{
    QFile file(DictPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return {};
}

StoreStatus RestoreFile(const QByteArray &bytes)
{
    if (StoreStatus status = mayWrite(); !status.ok())
        return status;
    return underLock([&bytes] {
        if (StoreStatus status = write(bytes); !status.ok())
            return status;
        DictLines = LineTable::fromFileBytes(bytes, [](QByteArrayView) { Untidy = true; });
        return StoreStatus::done();
    });
}

StoreStatus InsertEntries(const EntryLines &lines)
{
    if (StoreStatus status = mayWrite(); !status.ok())
        return status;
    return underLock([&lines] {
        QByteArray bytes = mergedBytes(DictLines, lines);
        if (StoreStatus status = write(bytes); !status.ok())
            return status;
        DictLines = LineTable::fromFileBytes(std::move(bytes));
        return StoreStatus::done();
    });
}
