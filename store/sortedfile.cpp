#include "store/sortedfile.h"

#include "store/linetable.h"
#include "store/windows1252.h"

#include <cstring>

namespace {

// Small enough that a question reads little more than the lines it looks
// at; a halving's last steps fall in blocks already read.
constexpr qint64 BlockSize = 4096;

std::u16string foldedText(QStringView text)
{
    std::u16string result(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        result[size_t(i)] = text[i].toCaseFolded().unicode();
    return result;
}

bool ownFold(QByteArrayView word)
{
    for (const char byte : word) {
        if (FoldedWindows1252Char(byte) != Windows1252Char(byte))
            return false;
    }
    return true;
}

// Forward scans, which the library does many bytes at a time, where a
// backward one goes byte by byte: a block of one long line has few.
qsizetype lastIndexOf(QByteArrayView bytes, char byte)
{
    qsizetype last = -1;
    for (const char *at = bytes.data(), *end = bytes.data() + bytes.size();;) {
        const auto *found = static_cast<const char *>(std::memchr(at, byte, size_t(end - at)));
        if (!found)
            return last;
        last = found - bytes.data();
        at = found + 1;
    }
}

} // namespace

SortedFile::SortedFile(std::unique_ptr<QFile> opened)
    : file(std::move(opened))
    , size(file->size())
{ }

Result<SortedFile> SortedFile::open(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    // Its reads are whole blocks of its own: a buffer would read more.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(Failure::Kind::CannotRead, path, file->errorString());
    return SortedFile(std::move(file));
}

QByteArrayView SortedFile::blockAt(qint64 index)
{
    if (index == lastIndex)
        return lastBlock;
    auto found = blocks.constFind(index);
    if (found == blocks.cend()) {
        const qint64 from = index * BlockSize;
        const qint64 length = qMin(BlockSize, size - from);
        QByteArray block;
        if (file->seek(from))
            block = file->read(length);
        // Cut short or grown since it was opened: another program is at it.
        if (block.size() != length) {
            doubt = true;
            block = QByteArray(length, '\n');
        }
        found = blocks.insert(index, block);
    }
    lastIndex = index;
    lastBlock = *found;
    return lastBlock;
}

char SortedFile::byteAt(qint64 offset)
{
    return blockAt(offset / BlockSize).at(offset % BlockSize);
}

qint64 SortedFile::findForward(char byte, qint64 from, qint64 limit)
{
    for (qint64 at = from; at < limit;) {
        const qint64 index = at / BlockSize;
        const QByteArrayView block = blockAt(index).first(qMin(BlockSize, limit - index * BlockSize));
        const qsizetype found = block.indexOf(byte, at - index * BlockSize);
        if (found >= 0)
            return index * BlockSize + found;
        at = (index + 1) * BlockSize;
    }
    return limit;
}

qint64 SortedFile::findBackward(char byte, qint64 before)
{
    for (qint64 end = before; end > 0;) {
        const qint64 index = (end - 1) / BlockSize;
        const QByteArrayView block = blockAt(index).first(end - index * BlockSize);
        if (const qsizetype found = lastIndexOf(block, byte); found >= 0)
            return index * BlockSize + found;
        end = index * BlockSize;
    }
    return -1;
}

qint64 SortedFile::lineStartAtOrAfter(qint64 offset, qint64 limit)
{
    if (offset == 0)
        return 0;
    return qMin(findForward('\n', offset - 1, limit) + 1, limit);
}

qint64 SortedFile::lineStartBefore(qint64 start)
{
    // start - 1 is the LF that ends the line before.
    return findBackward('\n', start - 1) + 1;
}

SortedFile::Line SortedFile::lineAt(qint64 start)
{
    Line line {start, start, {}};
    const qint64 at = findForward('\n', start, size);
    const qint64 tab = findForward('\t', start, at);
    line.headWord = bytesBetween(start, tab);
    // A LineTable cuts only at CR LF, drops empty lines and gives an
    // unended last line its CR LF: anything else is read there, not here.
    if (at < size) {
        line.next = at + 1;
        if (at == start || byteAt(at - 1) != '\r' || at - 1 == start)
            doubt = true;
        else if (tab == at)
            line.headWord.chop(1);
    } else {
        line.next = size;
        if (at == start || byteAt(at - 1) == '\r')
            doubt = true;
    }
    if (!ownFold(line.headWord))
        doubt = true;
    return line;
}

QByteArray SortedFile::bytesBetween(qint64 from, qint64 to)
{
    QByteArray bytes;
    bytes.reserve(to - from);
    for (qint64 at = from; at < to;) {
        const qint64 index = at / BlockSize;
        const qint64 offset = at - index * BlockSize;
        const qint64 length = qMin(BlockSize - offset, to - at);
        bytes.append(blockAt(index).sliced(offset, length));
        at += length;
    }
    return bytes;
}

bool SortedFile::orderedAround(const Line &line)
{
    if (line.start > 0 && CompareOrdinal(lineAt(lineStartBefore(line.start)).headWord, line.headWord) > 0)
        doubt = true;
    if (line.next < size && CompareOrdinal(line.headWord, lineAt(line.next).headWord) > 0)
        doubt = true;
    return !doubt;
}

qint64 SortedFile::lowerBound(const std::u16string &folded)
{
    const QStringView key(folded.data(), qsizetype(folded.size()));
    // Every line starting before low sorts before the key; every line
    // starting at high or after does not.
    qint64 low = 0;
    qint64 high = size;
    while (low < high) {
        qint64 start = lineStartAtOrAfter(low + (high - low) / 2, high);
        if (start == high)
            start = low;
        const Line line = lineAt(start);
        if (!orderedAround(line))
            return -1;
        if (CompareOrdinal(line.headWord, key) < 0)
            low = line.next;
        else
            high = start;
    }
    return low;
}

qint64 SortedFile::findExact(QStringView text)
{
    // Any line may have an empty head word: only a whole read tells.
    if (text.isEmpty()) {
        doubt = true;
        return -1;
    }
    const std::u16string folded = foldedText(text);
    const qint64 start = lowerBound(folded);
    if (start < 0 || start >= size)
        return -1;
    const Line line = lineAt(start);
    return !doubt && CompareOrdinal(line.headWord, QStringView(folded.data(), qsizetype(folded.size()))) == 0 ? start
                                                                                                              : -1;
}

qint64 SortedFile::findPrefix(QStringView prefix)
{
    if (prefix.isEmpty())
        return -1;
    const std::u16string folded = foldedText(prefix);
    const qint64 start = lowerBound(folded);
    if (start < 0 || start >= size)
        return -1;
    const Line line = lineAt(start);
    const qsizetype length = qsizetype(folded.size());
    return !doubt && line.headWord.size() >= length
            && CompareOrdinal(QByteArrayView(line.headWord).first(length), QStringView(folded.data(), length)) == 0
        ? start
        : -1;
}

QByteArray SortedFile::lineBytes(qint64 position)
{
    const Line line = lineAt(position);
    QByteArray bytes = bytesBetween(position, line.next);
    if (bytes.endsWith('\n'))
        bytes.chop(2);
    return bytes;
}

QString SortedFile::headWord(qint64 position)
{
    return DecodeWindows1252(lineAt(position).headWord);
}
