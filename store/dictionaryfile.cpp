#include "store/dictionaryfile.h"

#include "store/atomicwrite.h"
#include "store/savelock.h"
#include "store/windows1252.h"

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Line positions are 32-bit offsets into the file's bytes.
constexpr qint64 LargestFile = std::numeric_limits<quint32>::max() - 2;

const QString TooLarge = QStringLiteral("the file is larger than 4 GiB, more than a dictionary can hold");

// The file's bytes for word TAB meaning, without CR LF.
Result<QByteArray> encodeLine(const QString &path, const QString &word, const QString &meaning)
{
    const QString text = word + QLatin1Char('\t') + meaning;
    QByteArray line;
    if (!AppendWindows1252(text, line)) {
        const QStringView unencodable = QStringView(text).mid(FindUnencodable(text));
        return Fail(Failure::Kind::NotRepresentable, path,
                    QStringLiteral("the character %1 cannot be written in Windows-1252")
                        .arg(CodePointName(unencodable.toUcs4().value(0))));
    }
    return line;
}

// A table's bytes with lines added, and the position each added line holds
// in them, in the added lines' order.
struct Merged
{
    QByteArray bytes;
    QList<qsizetype> positions;
};

// Where each new line goes among the lines of table, as if they were put in
// one after another: before the first old line that does not sort before it,
// and among the other new lines there, in order (a later equal one first).
// Such an old line starts a new highest head word, so only those are searched.
Merged mergedBytes(const LineTable &table, const LineBatch &added)
{
    Merged merged;
    merged.positions.resize(added.size());
    // An import from a sorted source mostly comes in order: into an empty
    // file, its lines are then the file.
    if (table.isEmpty() && added.ascends()) {
        std::iota(merged.positions.begin(), merged.positions.end(), qsizetype(0));
        merged.bytes = added.bytes();
        return merged;
    }
    std::vector<qsizetype> records;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (records.empty() || CompareOrdinal(table.headWordBytes(i), table.headWordBytes(records.back())) > 0)
            records.push_back(i);
    }
    struct Placed
    {
        qsizetype gap;
        quint64 prefix; // of the word, which mostly settles the order alone
        qsizetype order;
    };
    std::vector<Placed> placed;
    placed.reserve(size_t(added.size()));
    for (qsizetype i = 0; i < added.size(); ++i) {
        const QByteArrayView word = added.word(i);
        const auto record = std::partition_point(records.begin(), records.end(), [&](qsizetype position) {
            return CompareOrdinal(table.headWordBytes(position), word) < 0;
        });
        placed.push_back({record == records.end() ? table.size() : *record, OrdinalPrefix(word), i});
    }
    const auto before = [&added](const Placed &a, const Placed &b) {
        if (a.gap != b.gap)
            return a.gap < b.gap;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (const int order = CompareOrdinal(added.word(a.order), added.word(b.order)); order != 0)
            return order < 0;
        return a.order > b.order;
    };
    if (!std::is_sorted(placed.begin(), placed.end(), before))
        std::sort(placed.begin(), placed.end(), before);

    QByteArray &bytes = merged.bytes;
    bytes.reserve(table.bytes().size() + added.bytes().size());
    qsizetype copied = 0;
    for (size_t k = 0; k < placed.size(); ++k) {
        const Placed &place = placed[k];
        const qsizetype upTo = place.gap < table.size() ? table.lineStarts()[place.gap] : table.bytes().size();
        bytes.append(table.bytes().sliced(copied, upTo - copied));
        copied = upTo;
        bytes.append(added.line(place.order));
        bytes.append("\r\n");
        // Every added line placed before it stands before it too.
        merged.positions[place.order] = place.gap + qsizetype(k);
    }
    bytes.append(table.bytes().sliced(copied));
    return merged;
}

// The table's bytes without the lines at positions, which are ascending.
QByteArray withoutLines(const LineTable &table, const std::vector<qsizetype> &positions)
{
    QByteArray bytes;
    bytes.reserve(table.bytes().size());
    qsizetype copied = 0;
    for (const qsizetype position : positions) {
        const qsizetype start = table.lineStarts()[position];
        bytes.append(table.bytes().sliced(copied, start - copied));
        copied = start + table.lineBytes(position).size() + 2;
    }
    bytes.append(table.bytes().sliced(copied));
    return bytes;
}

} // namespace

Result<> DictionaryFile::ReadDictionaryFile(const QString &path)
{
    DictPath = path;
    DictLines = {};
    known.reset();
    digestPending = false;
    untidy = false;
    Result<> read = readLines();
    unreadReason = read ? QString() : read.error().detail;
    return read;
}

Result<> DictionaryFile::readLines()
{
    QFile file(DictPath);
    if (!file.exists()) {
        // A missing dictionary is an empty one; leave the file for the next write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Fail(Failure::Kind::CannotWrite, DictPath, file.errorString());
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Failure::Kind::CannotRead, DictPath, file.errorString());
    if (file.size() > LargestFile)
        return Fail(Failure::Kind::TooLarge, DictPath, TooLarge);
    // Straight into one block of the file's size: readAll would grow its
    // block step by step. Whatever the file gained meanwhile follows.
    const qint64 expected = file.size();
    QByteArray bytes(expected, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), expected);
    if (got < 0)
        return Fail(Failure::Kind::CannotRead, DictPath, file.errorString());
    bytes.truncate(got);
    if (got == expected)
        bytes.append(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return Fail(Failure::Kind::CannotRead, DictPath, file.errorString());
    if (bytes.size() > LargestFile)
        return Fail(Failure::Kind::TooLarge, DictPath, TooLarge);
    known = FileFingerprint {bytes.size(), 0};
    digestPending = true;
    DictLines = LineTable::fromFileBytes(std::move(bytes), [this](QByteArrayView fileBytes) {
        known = FingerprintOf(fileBytes);
        digestPending = false;
        untidy = true;
    });
    return {};
}

Result<> DictionaryFile::mayWrite() const
{
    if (!unreadReason.isEmpty())
        return Fail(Failure::Kind::CannotRead, DictPath,
                    QStringLiteral("it could not be read (%1), so it is not written over").arg(unreadReason));
    if (!known)
        return Fail(Failure::Kind::Missing, DictPath,
                    QStringLiteral("no dictionary has been read, so none is written"));
    return {};
}

Result<> DictionaryFile::write(QByteArrayView bytes)
{
    Result<> written = WriteFileAtomically(DictPath, bytes, fault);
    if (written) {
        known = FingerprintOf(bytes);
        digestPending = false;
        untidy = false;
    }
    return written;
}

// Runs change under the save lock once the file is known to hold what this
// object last read or wrote.
template<typename Change>
auto DictionaryFile::underLock(Change change) -> decltype(change())
{
    if (Result<> may = mayWrite(); !may)
        return std::unexpected(may.error());
    QLockFile lock(SaveLockPath(DictPath));
    if (Result<> locked = TakeSaveLock(lock, DictPath); !locked)
        return std::unexpected(locked.error());
    // Checked under the lock, so that no other save comes between it and the write.
    if (digestPending) {
        known->digest = DigestOf(DictLines.bytes());
        digestPending = false;
    }
    if (Result<> same = MatchFile(DictPath, *known); !same)
        return std::unexpected(same.error());
    return change();
}

// The line at removeAt goes, then line goes where insertAt() says among what
// is left. The lines are changed in place and written whole, so the table is
// never held twice; a failed write puts it back as it was.
template<typename InsertAt>
Result<qsizetype> DictionaryFile::splice(qsizetype removeAt, InsertAt insertAt, const QByteArray &line)
{
    const bool removes = removeAt >= 0 && removeAt < DictLines.size();
    const QByteArray removed = removes ? DictLines.lineBytes(removeAt).toByteArray() : QByteArray();
    if (removes)
        DictLines.splice(removeAt, -1, {});
    const qsizetype written = line.isEmpty() ? -1 : qBound<qsizetype>(0, insertAt(), DictLines.size());
    DictLines.splice(-1, written, line);

    if (Result<> saved = write(DictLines.bytes()); !saved) {
        DictLines.splice(written, removes ? removeAt : -1, removed);
        return std::unexpected(saved.error());
    }
    // A CR LF inside the text made it several lines: read them as a read would.
    if (line.contains("\r\n"))
        DictLines = LineTable::fromFileBytes(DictLines.bytes().toByteArray());
    return written;
}

Result<qsizetype> DictionaryFile::RemoveEntry(qsizetype position)
{
    return underLock([&] { return splice(position, [] { return qsizetype(-1); }, {}); });
}

Result<qsizetype> DictionaryFile::InsertEntry(const QString &word, const QString &meaning)
{
    return ReplaceEntry(-1, word, meaning);
}

Result<qsizetype> DictionaryFile::ReplaceEntry(qsizetype position, const QString &word, const QString &meaning)
{
    if (Result<> may = mayWrite(); !may)
        return std::unexpected(may.error());
    const Result<QByteArray> line = encodeLine(DictPath, word, meaning);
    if (!line)
        return std::unexpected(line.error());
    return underLock([&] {
        return splice(
            position, [&] { return DictLines.insertionPoint(word); }, *line);
    });
}

Result<qsizetype> DictionaryFile::SpliceLine(qsizetype removeAt, qsizetype insertAt, const QByteArray &line)
{
    return underLock([&] {
        return splice(
            removeAt, [insertAt] { return insertAt; }, line);
    });
}

Result<QByteArray> DictionaryFile::ReadFileBytes() const
{
    QFile file(DictPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Failure::Kind::CannotRead, DictPath, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Fail(Failure::Kind::CannotRead, DictPath, file.errorString());
    return bytes;
}

Result<> DictionaryFile::RestoreFile(const QByteArray &bytes)
{
    return underLock([&]() -> Result<> {
        if (Result<> written = write(bytes); !written)
            return written;
        DictLines = LineTable::fromFileBytes(bytes, [this](QByteArrayView) { untidy = true; });
        return {};
    });
}

Result<QList<qsizetype>> DictionaryFile::InsertEntries(const LineBatch &added)
{
    return underLock([&]() -> Result<QList<qsizetype>> {
        Merged merged = mergedBytes(DictLines, added);
        if (Result<> written = write(merged.bytes); !written)
            return std::unexpected(written.error());
        DictLines = LineTable::fromFileBytes(std::move(merged.bytes));
        return std::move(merged.positions);
    });
}

Result<> DictionaryFile::RemoveLines(const QList<qsizetype> &positions)
{
    std::vector<qsizetype> ascending(positions.begin(), positions.end());
    std::ranges::sort(ascending);
    const bool named = std::ranges::adjacent_find(ascending) == ascending.end()
        && (ascending.empty() || (ascending.front() >= 0 && ascending.back() < DictLines.size()));
    if (!named)
        return Fail(Failure::Kind::Refused, DictPath,
                    QStringLiteral("the lines to take out are not all lines of the dictionary"));
    return underLock([&]() -> Result<> {
        QByteArray bytes = withoutLines(DictLines, ascending);
        if (Result<> written = write(bytes); !written)
            return written;
        DictLines = LineTable::fromFileBytes(std::move(bytes));
        return {};
    });
}

Result<> DictionaryFile::PutLines(const LineBatch &lines, const QList<qsizetype> &positions)
{
    std::vector<qsizetype> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::ranges::sort(order, {}, [&positions](qsizetype line) { return positions.value(line, -1); });
    const qsizetype total = DictLines.size() + lines.size();
    bool named = positions.size() == lines.size();
    for (size_t k = 0; named && k < order.size(); ++k) {
        const qsizetype position = positions[order[k]];
        named = position >= 0 && position < total && (k == 0 || position != positions[order[k - 1]]);
    }
    if (!named)
        return Fail(Failure::Kind::Refused, DictPath,
                    QStringLiteral("the places to put the lines back are not places in the dictionary"));
    return underLock([&]() -> Result<> {
        QByteArray bytes;
        bytes.reserve(DictLines.bytes().size() + lines.bytes().size());
        // The k-th line put, in the order of their positions, has position - k
        // of the table's own lines before it.
        qsizetype copied = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            const qsizetype before = positions[order[k]] - qsizetype(k);
            const qsizetype upTo =
                before < DictLines.size() ? DictLines.lineStarts()[before] : DictLines.bytes().size();
            bytes.append(DictLines.bytes().sliced(copied, upTo - copied));
            copied = upTo;
            bytes.append(lines.line(order[k]));
            bytes.append("\r\n");
        }
        bytes.append(DictLines.bytes().sliced(copied));
        if (Result<> written = write(bytes); !written)
            return written;
        DictLines = LineTable::fromFileBytes(std::move(bytes));
        return {};
    });
}

QStringView HeadWord(QStringView line)
{
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.first(tab);
}

QStringView Meaning(QStringView line)
{
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? QStringView() : line.sliced(tab + 1);
}

QString DisplayText(QStringView line)
{
    return line.toString().replace(u'\t', QStringLiteral(" =\r\n"));
}
