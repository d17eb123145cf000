#pragma once

#include "store/failure.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class QFile;

/// The dictionary file's bytes as the store last read or wrote them.
struct FileFingerprint
{
    qint64 size = -1;
    size_t digest = 0;
};

/// A fast 64-bit digest of bytes (not cryptographic).
size_t DigestOf(QByteArrayView bytes);

inline FileFingerprint FingerprintOf(QByteArrayView bytes)
{
    return {bytes.size(), DigestOf(bytes)};
}

/// Reads the open file from its start to its end in blocks, handing each to
/// take, and gives its fingerprint; nullopt when a read fails.
std::optional<FileFingerprint> ReadFingerprinted(QFile &file, const std::function<void(QByteArrayView)> &take);

/// Succeeds when the file at path still holds the bytes of fingerprint;
/// ChangedElsewhere when it does not; Failed when it cannot be read. A
/// different size settles it without a read; otherwise the file is read and
/// digested. Its modification time plays no part: a touch is no change, and a
/// program that puts the time back after changing bytes is still caught.
Result<> MatchFile(const QString &path, const FileFingerprint &fingerprint);
