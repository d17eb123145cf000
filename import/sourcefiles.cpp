#include "import/sourcefiles.h"

#include "import/gzipfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

Result<SourceFile> ReadSourceFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return FailBadInput(Failure::Kind::Missing, path, QStringLiteral("the file is missing"));
    if (!file.open(QIODevice::ReadOnly))
        return FailBadInput(Failure::Kind::CannotRead, path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FailBadInput(Failure::Kind::CannotRead, path, file.errorString());
    return SourceFile {path, std::move(bytes)};
}

Result<SourceFile> ReadSourcePart(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        Result<SourceFile> read = ReadSourceFile(path);
        if (!read || !(path.endsWith(".gz") || path.endsWith(".dz")))
            return read;
        Result<QByteArray> unpacked = Gunzip(read->bytes, path);
        if (!unpacked)
            return std::unexpected(unpacked.error());
        return SourceFile {path, std::move(*unpacked)};
    }
    QStringList names;
    for (const QString &path : candidates)
        names.append(FileName(path));
    return FailBadInput(Failure::Kind::Missing, candidates.value(0),
                        QStringLiteral("the file is missing (looked for %1)").arg(names.join(QStringLiteral(" and "))));
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QList<QByteArrayView> SplitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

bool DecodeUtf8(QByteArrayView bytes, QString &text)
{
    // ASCII, as most words are, decodes the same without a decoder's cost.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}
