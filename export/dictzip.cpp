#include "export/dictzip.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

void appendLittleEndian16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    appendLittleEndian16(out, value & 0xFFFF);
    appendLittleEndian16(out, value >> 16);
}

// What the extra field before the chunk sizes takes: its subfield header
// and the version, chunk length and chunk count.
constexpr qsizetype ExtraHeaderSize = 4 + 6;
constexpr qsizetype MaxChunks = (0xFFFF - ExtraHeaderSize) / 2;

// A last, empty block of fixed codes: it ends the deflate stream, and no
// chunk reads it.
constexpr char FinalBlock[] = {'\x03', '\x00'};

// Compresses chunks, each as raw deflate from an empty window ending on a
// full flush, so each inflates alone and they join into one stream.
class ChunkCompressor
{
public:
    ChunkCompressor()
    {
        ready = deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~ChunkCompressor()
    {
        if (ready)
            deflateEnd(&stream);
    }
    ChunkCompressor(const ChunkCompressor &) = delete;
    ChunkCompressor &operator=(const ChunkCompressor &) = delete;

    /// Empty when zlib fails, which it does only for want of memory.
    QByteArray compress(QByteArrayView chunk)
    {
        if (!ready || deflateReset(&stream) != Z_OK)
            return {};
        QByteArray out(qsizetype(deflateBound(&stream, uLong(chunk.size()))) + 16, Qt::Uninitialized);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.data()));
        stream.avail_in = uInt(chunk.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        if (deflate(&stream, Z_FULL_FLUSH) != Z_OK || stream.avail_in != 0 || stream.avail_out == 0)
            return {};
        out.truncate(out.size() - qsizetype(stream.avail_out));
        return out;
    }

private:
    z_stream stream {};
    bool ready = false;
};

} // namespace

Result<QByteArray> Dictzip(QByteArrayView data, const QString &path, const Progress &progress, qsizetype chunkLength)
{
    Q_ASSERT(chunkLength > 0 && chunkLength <= DictzipChunkLength);
    const qsizetype chunkCount = (data.size() + chunkLength - 1) / chunkLength;
    if (chunkCount > MaxChunks || data.size() > qsizetype(0xFFFFFFFFu))
        return Fail(Failure::Kind::TooLarge, path,
                    QStringLiteral("%1 bytes are too many for a dictzip file").arg(data.size()));

    // The chunks are independent, so every core takes the next one free;
    // this thread is one of them, and the only one to report progress.
    std::vector<QByteArray> chunks(static_cast<size_t>(chunkCount));
    std::atomic<qsizetype> next = 0;
    std::atomic<qsizetype> done = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> failed = false;
    const auto work = [&](bool reports) {
        ChunkCompressor compressor;
        for (qsizetype c = next++; c < chunkCount && !stop; c = next++) {
            const qsizetype start = c * chunkLength;
            QByteArray compressed = compressor.compress(data.sliced(start, std::min(chunkLength, data.size() - start)));
            // A chunk that does not compress still fits the 16-bit size its
            // header records; one that does not is a failure all the same.
            if (compressed.isEmpty() || compressed.size() > 0xFFFF) {
                failed = true;
                stop = true;
                return;
            }
            chunks[size_t(c)] = std::move(compressed);
            ++done;
            if (reports && progress && !progress(done, chunkCount))
                stop = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
        for (qsizetype i = 1; i < std::min(cores, chunkCount); ++i)
            helpers.emplace_back(work, false);
        work(true);
    }
    if (failed)
        return Fail(Failure::Kind::CannotWrite, path, QStringLiteral("a chunk could not be compressed"));
    if (stop)
        return FailCancelled(path);

    qsizetype bodySize = qsizetype(sizeof FinalBlock);
    for (const QByteArray &chunk : chunks)
        bodySize += chunk.size();
    QByteArray out;
    out.reserve(bodySize + 32 + 2 * chunkCount);
    out.append("\x1F\x8B\x08\x04", 4); // gzip, deflate, extra field follows
    appendLittleEndian32(out, 0); // no time: the same input makes the same file
    out.append('\x02'); // best compression
    out.append('\x03'); // Unix
    appendLittleEndian16(out, quint32(ExtraHeaderSize + 2 * chunkCount));
    out.append("RA", 2);
    appendLittleEndian16(out, quint32(6 + 2 * chunkCount));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, quint32(chunkLength));
    appendLittleEndian16(out, quint32(chunkCount));
    for (const QByteArray &chunk : chunks)
        appendLittleEndian16(out, quint32(chunk.size()));
    for (const QByteArray &chunk : chunks)
        out.append(chunk);
    out.append(FinalBlock, sizeof FinalBlock);
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.data()), size_t(data.size()));
    appendLittleEndian32(out, quint32(crc));
    appendLittleEndian32(out, quint32(data.size()));
    return out;
}
