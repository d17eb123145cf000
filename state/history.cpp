#include "state/history.h"

#include "state/tsvfields.h"
#include "store/atomicwrite.h"

namespace {

// Empty for a time whose UTC falls outside the years 1 to 9999, which ISO
// 8601 does not write.
QString utcText(const QDateTime &when)
{
    return when.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

QByteArray FormatHistory(const QList<LookUp> &lookUps)
{
    QByteArray bytes;
    for (const LookUp &lookUp : lookUps)
        bytes += TsvLine({lookUp.word, utcText(lookUp.when)});
    return bytes;
}

Result<QList<LookUp>> ParseHistory(QByteArrayView bytes, const QString &path)
{
    const Result<QList<QStringList>> records = TsvRecords(bytes, 2, path);
    if (!records)
        return std::unexpected(records.error());
    QList<LookUp> lookUps;
    for (const QStringList &record : *records) {
        const QDateTime when = QDateTime::fromString(record[1], Qt::ISODateWithMs);
        // A time that could not be written back would make the next read fail.
        if (record[0].isEmpty() || !when.isValid() || utcText(when).isEmpty())
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("\"%1\" is no head word and time").arg(record.join(u'\t')));
        lookUps.append({record[0], when});
    }
    return lookUps;
}

Result<QList<LookUp>> ReadHistory(const QString &path)
{
    const Result<QByteArray> bytes = ReadIfPresent(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    return ParseHistory(*bytes, path);
}

Result<> WriteHistory(const QString &path, const QList<LookUp> &lookUps)
{
    return WriteFileAtomically(path, FormatHistory(lookUps));
}

QList<LookUp> WithLookUp(QList<LookUp> lookUps, const LookUp &lookUp)
{
    lookUps.append(lookUp);
    if (lookUps.size() > MostLookUpsKept)
        lookUps.remove(0, lookUps.size() - MostLookUpsKept);
    return lookUps;
}

QStringList RecentWords(const QList<LookUp> &lookUps, qsizetype count)
{
    QStringList words;
    for (auto lookUp = lookUps.crbegin(); lookUp != lookUps.crend() && words.size() < count; ++lookUp) {
        if (!words.contains(lookUp->word))
            words.append(lookUp->word);
    }
    return words;
}
