#include "wordforms/thesaurus.h"

#include <algorithm>

Thesaurus::Thesaurus(const QString &indexFile, const QString &dataFile)
    : index(indexFile)
    , data(dataFile)
{
    const QByteArrayView encoding = LineAt(index.bytes(), 0);
    latin1 = encoding.trimmed().toByteArray().toUpper().startsWith("ISO-8859-1");
    const QByteArrayView count = LineAt(index.bytes(), encoding.size() + 1);
    wordsStart = encoding.size() + 1 + count.size() + 1;
}

QString Thesaurus::decoded(QByteArrayView bytes) const
{
    return latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

// The word as a text spells it, in lower case, or with a capital, as names
// are listed ("Minggu").
std::optional<qint64> Thesaurus::offsetOf(QStringView word) const
{
    const QString lower = word.toString().toLower();
    QString capitalised = lower;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised[0].toUpper();
    for (const QString &spelling : {word.toString(), lower, capitalised}) {
        if (latin1 && std::any_of(spelling.cbegin(), spelling.cend(), [](QChar c) { return c.unicode() > 0xff; }))
            continue;
        const QByteArray key = latin1 ? spelling.toLatin1() : spelling.toUtf8();
        const QByteArrayView line = FindSortedLine(index.bytes(), wordsStart, key, '|');
        bool ok = false;
        const qint64 offset = line.sliced(qMin(line.size(), key.size() + 1)).toByteArray().toLongLong(&ok);
        if (!line.isEmpty() && ok)
            return offset;
    }
    return std::nullopt;
}

bool Thesaurus::knows(QStringView word) const
{
    return offsetOf(word).has_value();
}

QStringList Thesaurus::sameMeaningAs(QStringView word) const
{
    const std::optional<qint64> offset = offsetOf(word);
    if (!offset)
        return {};
    // The entry's first line is the word and its count of senses.
    qint64 at = *offset;
    const QByteArrayView head = LineAt(data.bytes(), at);
    const int senses = head.toByteArray().trimmed().split('|').value(1).toInt();
    at += head.size() + 1;
    QStringList same;
    for (int i = 0; i < senses; ++i) {
        const QByteArrayView sense = LineAt(data.bytes(), at);
        if (sense.isEmpty())
            break;
        at += sense.size() + 1;
        const QList<QByteArray> fields = sense.toByteArray().trimmed().split('|');
        // Antonyms are listed as a sense of their own.
        if (fields.value(0) == "[ant]")
            continue;
        for (const QByteArray &field : fields.sliced(qMin<qsizetype>(1, fields.size()))) {
            const QString member = decoded(field).trimmed();
            if (!member.isEmpty() && member.compare(word, Qt::CaseInsensitive) != 0
                && !same.contains(member, Qt::CaseInsensitive))
                same.append(member);
        }
    }
    return same;
}
