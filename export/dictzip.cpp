#include "dictzip.h"

#include <zlib.h>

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

} // namespace

Result<QByteArray> Dictzip(QByteArrayView data, const QString &path,
                           const std::function<bool(qint64 done, qint64 total)> &progress, qsizetype chunkLength)
{
    Q_ASSERT(chunkLength > 0 && chunkLength <= DictzipChunkLength);
    const qsizetype chunkCount = (data.size() + chunkLength - 1) / chunkLength;
    if (chunkCount > MaxChunks || data.size() > qsizetype(0xFFFFFFFFu))
        return Fail(path, QStringLiteral("%1 bytes are too many for a dictzip file").arg(data.size()));

    z_stream stream {};
    // Raw deflate: the gzip header and trailer are written here.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Fail(path, QStringLiteral("the compressor could not start"));

    QByteArray body;
    QList<quint32> chunkSizes;
    // A full flush empties the compressor's window, so each chunk inflates alone.
    QByteArray buffer(int(deflateBound(&stream, uLong(chunkLength))) + 64, '\0');
    const auto run = [&](const char *input, qsizetype size, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input));
        stream.avail_in = uInt(size);
        qsizetype produced = 0;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            const int status = deflate(&stream, flush);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return qsizetype(-1);
            const qsizetype got = buffer.size() - qsizetype(stream.avail_out);
            body.append(buffer.constData(), got);
            produced += got;
        } while (stream.avail_out == 0);
        return produced;
    };
    for (qsizetype start = 0; start < data.size(); start += chunkLength) {
        if (progress && !progress(chunkSizes.size(), chunkCount)) {
            deflateEnd(&stream);
            return FailCancelled(path);
        }
        const qsizetype size = std::min(chunkLength, data.size() - start);
        const qsizetype produced = run(data.data() + start, size, Z_FULL_FLUSH);
        if (produced < 0 || produced > 0xFFFF) {
            deflateEnd(&stream);
            return Fail(path, QStringLiteral("a chunk could not be compressed"));
        }
        chunkSizes.append(quint32(produced));
    }
    // The final empty block ends the stream for gzip; no chunk reads it.
    const qsizetype ending = run(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    if (ending < 0)
        return Fail(path, QStringLiteral("the compressed stream could not be ended"));

    QByteArray out;
    out.reserve(body.size() + 32 + 2 * chunkSizes.size());
    out.append("\x1F\x8B\x08\x04", 4); // gzip, deflate, extra field follows
    appendLittleEndian32(out, 0); // no time: the same input makes the same file
    out.append('\x02'); // best compression
    out.append('\x03'); // Unix
    appendLittleEndian16(out, quint32(ExtraHeaderSize + 2 * chunkSizes.size()));
    out.append("RA", 2);
    appendLittleEndian16(out, quint32(6 + 2 * chunkSizes.size()));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, quint32(chunkLength));
    appendLittleEndian16(out, quint32(chunkSizes.size()));
    for (const quint32 size : chunkSizes)
        appendLittleEndian16(out, size);
    out.append(body);
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.data()), size_t(data.size()));
    appendLittleEndian32(out, quint32(crc));
    appendLittleEndian32(out, quint32(data.size()));
    return out;
}
