#include "roundtrip.h"

#include "dictionary.h"

#include <QFile>

namespace {

bool writeInput(const QString &path, QByteArrayView input)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input.data(), input.size()) == input.size();
}

QByteArray readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The form the store writes: a line end after every line, and no empty line.
bool isWrittenForm(QByteArrayView bytes)
{
    return bytes.isEmpty() || (bytes.endsWith("\r\n") && !bytes.startsWith("\r\n") && !bytes.contains("\r\n\r\n"));
}

} // namespace

QString CheckRoundTrip(const QString &path, QByteArrayView input)
{
    if (!writeInput(path, input))
        return QStringLiteral("the input could not be put at %1").arg(path);
    if (const StoreStatus read = ReadDictionaryFile(path); !read.ok())
        return QStringLiteral("the read failed: ") + read.reason;
    const QStringList table = DictLines.toStringList();

    if (const StoreStatus rewrite = RemoveEntry(-1); !rewrite.ok())
        return QStringLiteral("the rewrite without a change failed: ") + rewrite.reason;
    const QByteArray rewritten = readBack(path);
    if (const StoreStatus read = ReadDictionaryFile(path); !read.ok())
        return QStringLiteral("the read after the rewrite failed: ") + read.reason;
    if (DictLines.toStringList() != table)
        return QStringLiteral("the rewritten file reads as another table");
    if (isWrittenForm(input) && rewritten != input)
        return QStringLiteral("the rewrite changed the bytes of a file without blank lines that ends in CR LF");
    return {};
}
