#include "store/fingerprint.h"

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

} // namespace

size_t DigestOf(QByteArrayView bytes)
{
    size_t digest = DigestSeed;
    for (qsizetype at = 0; at < bytes.size(); at += DigestBlock)
        digest = digestBlock(digest, bytes.data() + at, qMin(DigestBlock, bytes.size() - at));
    return digest;
}

std::optional<FileFingerprint> ReadFingerprinted(QFile &file, const std::function<void(QByteArrayView)> &take)
{
    // Blocks of DigestBlock bytes from the file's start, as DigestOf takes them.
    std::vector<char> block(size_t(qBound<qint64>(1, file.size(), DigestBlock)));
    FileFingerprint fingerprint {0, DigestSeed};
    qint64 got;
    while ((got = readBlock(file, block)) > 0) {
        fingerprint.digest = digestBlock(fingerprint.digest, block.data(), got);
        fingerprint.size += got;
        if (take)
            take(QByteArrayView(block.data(), got));
    }
    if (got < 0)
        return std::nullopt;
    return fingerprint;
}

Result<> MatchFile(const QString &path, const FileFingerprint &fingerprint)
{
    const auto changed = [&path]() -> Result<> {
        return FailChangedElsewhere(path,
                                    QStringLiteral("the dictionary was changed by another program since it "
                                                   "was read, so nothing was written"));
    };
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != fingerprint.size)
        return changed();
    QFile file(path);
    const std::optional<FileFingerprint> found =
        file.open(QIODevice::ReadOnly) ? ReadFingerprinted(file, {}) : std::nullopt;
    if (!found) {
        return Fail(Failure::Kind::CannotRead, path,
                    QStringLiteral("it cannot be read to check that no other program changed "
                                   "it (%1), so nothing was written")
                        .arg(file.errorString()));
    }
    if (found->size != fingerprint.size || found->digest != fingerprint.digest)
        return changed();
    return {};
}
