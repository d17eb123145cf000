#pragma once

#include "store/failure.h"
#include "store/linetable.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zlib.h>

// Helpers for the export tests: tables from file bytes, and the bytes of
// what an export wrote read back as a reader would.

inline LineTable tableOf(const QByteArray &fileBytes)
{
    return LineTable::fromFileBytes(fileBytes);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline quint32 littleEndian16(const QByteArray &bytes, qsizetype at)
{
    return uchar(bytes[at]) | uchar(bytes[at + 1]) << 8;
}

inline quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 | quint32(uchar(bytes[at + 2])) << 8
        | uchar(bytes[at + 3]);
}

// The whole stream inflated as gzip does, trailer checked; empty on error.
inline QByteArray gunzipped(const QByteArray &gz, bool *ok)
{
    z_stream stream {};
    inflateInit2(&stream, 16 + MAX_WBITS);
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.constData()));
    stream.avail_in = uInt(gz.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    *ok = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return out;
}

// What a failed result says; empty for a value (QVERIFY2 builds its message first).
template<typename T>
QByteArray why(const std::expected<T, Failure> &result)
{
    return result ? QByteArray() : result.error().describe().toUtf8();
}
