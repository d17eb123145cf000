#include "wordforms/sortedlines.h"

namespace {

// Where the first line that starts at or after position starts; the size of
// bytes when none does.
qint64 lineStartFrom(QByteArrayView bytes, qint64 position)
{
    if (position == 0)
        return 0;
    const qsizetype end = bytes.indexOf('\n', position - 1);
    return end < 0 ? bytes.size() : end + 1;
}

} // namespace

MappedFile::MappedFile(const QString &path)
    : file(std::make_unique<QFile>(path))
{
    if (!file->open(QIODevice::ReadOnly) || file->size() == 0)
        return;
    if (const uchar *start = file->map(0, file->size()))
        mapped = QByteArrayView(reinterpret_cast<const char *>(start), file->size());
}

QByteArrayView LineAt(QByteArrayView bytes, qint64 offset)
{
    if (offset < 0 || offset >= bytes.size())
        return {};
    const QByteArrayView rest = bytes.sliced(offset);
    const qsizetype end = rest.indexOf('\n');
    return end < 0 ? rest : rest.first(end);
}

QByteArrayView FindSortedLine(QByteArrayView bytes, qint64 start, QByteArrayView key, char separator)
{
    qint64 low = qBound<qint64>(0, start, bytes.size());
    qint64 high = bytes.size();
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        const qint64 lineStart = qMax(low, lineStartFrom(bytes, middle));
        if (lineStart >= high) {
            high = middle;
            continue;
        }
        const QByteArrayView line = LineAt(bytes, lineStart);
        const qsizetype end = line.indexOf(separator);
        const QByteArrayView lineKey = end < 0 ? line : line.first(end);
        if (lineKey == key)
            return line;
        if (lineKey < key)
            low = lineStart + line.size() + 1;
        else
            high = lineStart;
    }
    return {};
}
