#include "state/tsvfields.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString flattened(QString field)
{
    for (QChar &c : field) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    if (field.contains(u'"'))
        field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return field;
}

QString unquoted(const QString &field)
{
    if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"'))
        return field;
    return field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

} // namespace

QByteArray TsvLine(const QStringList &fields)
{
    QStringList written;
    for (const QString &field : fields)
        written.append(flattened(field));
    return written.join(u'\t').toUtf8() + '\n';
}

Result<QList<QStringList>> TsvRecords(QByteArrayView bytes, qsizetype fieldCount, const QString &path)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("not UTF-8 text"));
    QList<QStringList> records;
    qsizetype lineNumber = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        if (fields.size() != fieldCount)
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("line %1 has %2 fields instead of %3")
                                    .arg(lineNumber)
                                    .arg(fields.size())
                                    .arg(fieldCount));
        QStringList record;
        for (const QStringView field : fields)
            record.append(unquoted(field.toString()));
        records.append(record);
    }
    return records;
}

Result<QByteArray> ReadIfPresent(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Failure::Kind::CannotRead, path, file.errorString());
    return file.readAll();
}
