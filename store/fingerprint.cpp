#include "fingerprint.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <vector>

namespace {

// Bytes are digested in blocks of this size, each seeding the next, so that a
// file can be digested as it is read, without holding all of it.
constexpr qsizetype DigestBlock = 1 << 20;

// A non-zero seed lets qHashBits use its hardware-assisted variant.
constexpr size_t DigestSeed = 0x9E3779B97F4A7C15u;

size_t digestBlock(size_t digest, const char *data, qsizetype size)
{
    return qHashBits(data, size_t(size), digest);
}

// Fills block from the file; less only at the end of the file.
qint64 readBlock(QFile &file, std::vector<char> &block)
{
    const qint64 size = qint64(block.size());
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = file.read(block.data() + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

// Digests the open file from its start, in the blocks DigestOf takes for
// bytes of the expected size.
bool digestFile(QFile &file, qint64 expectedSize, size_t &digest)
{
    std::vector<char> block(size_t(qBound<qint64>(1, expectedSize, DigestBlock)));
    digest = DigestSeed;
    qint64 got;
    while ((got = readBlock(file, block)) > 0)
        digest = digestBlock(digest, block.data(), got);
    return got == 0;
}

} // namespace

size_t DigestOf(QByteArrayView bytes)
{
    size_t digest = DigestSeed;
    for (qsizetype at = 0; at < bytes.size(); at += DigestBlock)
        digest = digestBlock(digest, bytes.data() + at, qMin(DigestBlock, bytes.size() - at));
    return digest;
}

FileMatch MatchFile(const QString &path, const FileFingerprint &fingerprint, QString &error)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != fingerprint.size)
        return FileMatch::Changed;
    QFile file(path);
    size_t digest = 0;
    if (!file.open(QIODevice::ReadOnly) || !digestFile(file, fingerprint.size, digest)) {
        error = file.errorString();
        return FileMatch::Unreadable;
    }
    return file.size() == fingerprint.size && digest == fingerprint.digest ? FileMatch::Same : FileMatch::Changed;
}
