#include "thesaurus.h"

#include <QFile>

namespace {

QString decoded(const QByteArray &bytes, bool latin1)
{
    return latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

} // namespace

// The index is the data's encoding on its first line, the count of words on
// the second, then a word and its entry's offset a line: "kasus|384120".
Thesaurus::Thesaurus(const QString &indexFile, const QString &dataFile)
    : dataFile(dataFile)
{
    QFile index(indexFile);
    if (!index.open(QIODevice::ReadOnly))
        return;
    latin1 = index.readLine().trimmed().toUpper().startsWith("ISO-8859-1");
    index.readLine();
    while (!index.atEnd()) {
        const QByteArray line = index.readLine().trimmed();
        const qsizetype bar = line.lastIndexOf('|');
        bool ok = false;
        const qint64 offset = line.sliced(bar + 1).toLongLong(&ok);
        if (bar > 0 && ok)
            offsets.insert(decoded(line.first(bar), latin1).toLower(), offset);
    }
}

bool Thesaurus::knows(QStringView word) const
{
    return offsets.contains(word.toString().toLower());
}

QStringList Thesaurus::sameMeaningAs(QStringView word) const
{
    const auto found = offsets.constFind(word.toString().toLower());
    if (found == offsets.cend())
        return {};
    QFile data(dataFile);
    if (!data.open(QIODevice::ReadOnly) || !data.seek(*found))
        return {};
    // The entry's first line is the word and its count of senses.
    const int senses = data.readLine().trimmed().split('|').value(1).toInt();
    QStringList same;
    for (int i = 0; i < senses && !data.atEnd(); ++i) {
        const QList<QByteArray> fields = data.readLine().trimmed().split('|');
        // Antonyms are listed as a sense of their own.
        if (fields.value(0) == "[ant]")
            continue;
        for (const QByteArray &field : fields.sliced(qMin<qsizetype>(1, fields.size()))) {
            const QString member = decoded(field, latin1).trimmed();
            if (!member.isEmpty() && member.compare(word, Qt::CaseInsensitive) != 0
                && !same.contains(member, Qt::CaseInsensitive))
                same.append(member);
        }
    }
    return same;
}
