#include "state/keptwords.h"

#include "state/tsvfields.h"
#include "store/atomicwrite.h"

QByteArray FormatKeptWords(const QList<KeptWord> &words)
{
    QByteArray bytes;
    for (const KeptWord &kept : words)
        bytes += TsvLine({kept.word, kept.meaning, kept.lookedUpAs, kept.kept.toString(Qt::ISODate)});
    return bytes;
}

Result<QList<KeptWord>> ParseKeptWords(QByteArrayView bytes, const QString &path)
{
    const Result<QList<QStringList>> records = TsvRecords(bytes, 4, path);
    if (!records)
        return std::unexpected(records.error());
    QList<KeptWord> words;
    for (const QStringList &record : *records) {
        const QDate kept = QDate::fromString(record[3], Qt::ISODate);
        if (record[0].isEmpty() || !kept.isValid())
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("\"%1\" is no kept word").arg(record.join(u'\t')));
        words.append({record[0], record[1], record[2], kept});
    }
    return words;
}

Result<QList<KeptWord>> ReadKeptWords(const QString &path)
{
    const Result<QByteArray> bytes = ReadIfPresent(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    return ParseKeptWords(*bytes, path);
}

Result<> WriteKeptWords(const QString &path, const QList<KeptWord> &words)
{
    return WriteFileAtomically(path, FormatKeptWords(words));
}

qsizetype KeptIndex(const QList<KeptWord> &words, const QString &word)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].word == word)
            return i;
    }
    return -1;
}
