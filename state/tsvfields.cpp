#include "state/tsvfields.h"

#include "store/tsvcodec.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// A line is a record for the flash-card programs that read these files, so
// a field's own TABs and line breaks become spaces rather than go in quotes.
QString flattened(QString field)
{
    for (QChar &c : field) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return field;
}

} // namespace

QByteArray TsvLine(const QStringList &fields)
{
    QStringList written;
    for (const QString &field : fields)
        written.append(flattened(field));
    return TsvJoined(written).toUtf8() + '\n';
}

Result<QList<QStringList>> TsvRecords(QByteArrayView bytes, qsizetype fieldCount, const QString &path)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("not UTF-8 text"));
    QList<QStringList> records;
    qsizetype lineNumber = 1;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == u'\n') {
            ++lineNumber;
            ++at;
            continue;
        }
        TsvRecord record = TsvRecordAt(text, at);
        if (record.fields.size() != fieldCount)
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("line %1 has %2 fields instead of %3")
                                    .arg(lineNumber)
                                    .arg(record.fields.size())
                                    .arg(fieldCount));
        records.append(std::move(record.fields));
        lineNumber += record.lines;
        at = record.next;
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
