#include "import/gzipfile.h"

#include <zlib.h>

#include <climits>

namespace {

constexpr qsizetype Chunk = 1 << 16;

class Inflater
{
public:
    Inflater() { ready = inflateInit2(&stream, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater() { inflateEnd(&stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream stream {};
    bool ready = false;
};

QString at(qsizetype offset)
{
    return QStringLiteral("byte offset %1").arg(offset);
}

} // namespace

Result<QByteArray> Gunzip(QByteArrayView data, const QString &path)
{
    Inflater inflater;
    if (!inflater.ready)
        return Fail(Failure::Kind::CannotRead, path, QStringLiteral("the decompressor could not start"));
    z_stream &stream = inflater.stream;
    QByteArray out;
    qsizetype consumed = 0;
    bool memberEnded = false;
    while (consumed < data.size()) {
        if (memberEnded) {
            // Another member may follow; anything else is not gzip data.
            if (data.size() - consumed < 2 || uchar(data[consumed]) != 0x1f || uchar(data[consumed + 1]) != 0x8b)
                return FailBadInput(
                    Failure::Kind::Damaged, path,
                    QStringLiteral("unexpected bytes after the compressed data at %1").arg(at(consumed)));
            inflateReset(&stream);
            memberEnded = false;
        }
        const qsizetype inputSize = std::min<qsizetype>(data.size() - consumed, UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data() + consumed));
        stream.avail_in = uInt(inputSize);
        int result = Z_OK;
        do {
            const qsizetype before = out.size();
            out.resize(before + Chunk);
            stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
            stream.avail_out = uInt(Chunk);
            result = inflate(&stream, Z_NO_FLUSH);
            out.resize(out.size() - qsizetype(stream.avail_out));
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return FailBadInput(Failure::Kind::Damaged, path,
                                    QStringLiteral("corrupt compressed data near %1 (%2)")
                                        .arg(at(consumed + inputSize - stream.avail_in),
                                             QString::fromLatin1(stream.msg ? stream.msg : "no detail")));
        } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
        consumed += inputSize - stream.avail_in;
        if (result == Z_STREAM_END)
            memberEnded = true;
        else if (result == Z_BUF_ERROR && stream.avail_in == 0 && consumed == data.size())
            break;
    }
    if (!memberEnded)
        return FailBadInput(Failure::Kind::Damaged, path,
                            data.isEmpty()
                                ? QStringLiteral("it is empty, not compressed data")
                                : QStringLiteral("the compressed data is cut short at %1").arg(at(data.size())));
    return out;
}
