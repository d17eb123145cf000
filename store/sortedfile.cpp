#include "store/sortedfile.h"

#include "store/linetable.h"
#include "store/windows1252.h"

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

} // namespace

SortedFile::SortedFile(std::unique_ptr<QFile> opened)
    : file(std::move(opened))
    , size(file->size())
{ }

Result<SortedFile> SortedFile::open(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return Fail(Failure::Kind::CannotRead, path, file->errorString());
    return SortedFile(std::move(file));
}

char SortedFile::byteAt(qint64 offset)
{
    const qint64 index = offset / BlockSize;
    auto found = blocks.constFind(index);
    if (found == blocks.cend()) {
        const qint64 from = index * BlockSize;
        QByteArray block;
        if (file->seek(from))
            block = file->read(qMin(BlockSize, size - from));
        // Cut short or grown since it was opened: another program is at it.
        if (block.size() != qMin(BlockSize, size - from)) {
            doubt = true;
            block = QByteArray(qMin(BlockSize, size - from), '\n');
        }
        found = blocks.insert(index, block);
    }
    return found->at(offset - index * BlockSize);
}

qint64 SortedFile::lineStartAtOrAfter(qint64 offset, qint64 limit)
{
    for (qint64 at = offset; at < limit; ++at) {
        if (at == 0 || byteAt(at - 1) == '\n')
            return at;
    }
    return limit;
}

qint64 SortedFile::lineStartBefore(qint64 start)
{
    // start - 1 is the LF that ends the line before.
    qint64 at = start - 1;
    while (at > 0 && byteAt(at - 1) != '\n')
        --at;
    return at;
}

SortedFile::Line SortedFile::lineAt(qint64 start)
{
    Line line {start, start, {}};
    bool inHeadWord = true;
    qint64 at = start;
    for (; at < size; ++at) {
        const char byte = byteAt(at);
        if (byte == '\n')
            break;
        if (byte == '\t')
            inHeadWord = false;
        else if (inHeadWord)
            line.headWord.append(byte);
    }
    // A LineTable cuts only at CR LF, drops empty lines and gives an
    // unended last line its CR LF: anything else is read there, not here.
    if (at < size) {
        line.next = at + 1;
        if (at == start || byteAt(at - 1) != '\r' || at - 1 == start)
            doubt = true;
        else if (inHeadWord)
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
    QByteArray bytes;
    for (qint64 at = position; at < line.next; ++at)
        bytes.append(byteAt(at));
    if (bytes.endsWith('\n'))
        bytes.chop(2);
    return bytes;
}

QString SortedFile::headWord(qint64 position)
{
    return DecodeWindows1252(lineAt(position).headWord);
}
