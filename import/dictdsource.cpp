#include "import/dictdsource.h"

#include "import/entrycollector.h"
#include "import/sourcefiles.h"

#include <QRegularExpression>

namespace {

// A number in the index's own base64 digits; false when it has another
// character or is too large to be an offset.
bool decodeNumber(QStringView digits, qint64 &value)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    value = 0;
    for (const QChar c : digits) {
        const qsizetype digit = alphabet.indexOf(c);
        if (digit < 0)
            return false;
        value = value * 64 + digit;
    }
    return true;
}

// The search key dictd makes of a head word: letters, digits and spaces,
// lower-cased.
QString searchKey(QStringView word)
{
    QString key;
    for (const QChar c : word) {
        if (c.isLetterOrNumber() || c.isSpace())
            key.append(c.toLower());
    }
    return key.simplified();
}

// The head word a record starts with, before its pronunciation and part of
// speech ("Adam's apple /ˈadəm/ <n>").
QString headOf(QStringView firstLine)
{
    qsizetype end = firstLine.size();
    for (const QStringView mark : {QStringView(u" /"), QStringView(u" <")}) {
        const qsizetype at = firstLine.indexOf(mark);
        if (at >= 0 && at < end)
            end = at;
    }
    return firstLine.first(end).toString().simplified();
}

// A translation line as the data writes it: wiki links left as their text,
// a trailing sense number ("bank 2.") gone.
QString plainTranslations(QString line)
{
    static const QRegularExpression link(QStringLiteral("\\[\\[(?:[^\\]|]*\\|)?([^\\]]*)\\]\\]"));
    static const QRegularExpression senseNumber(QStringLiteral("\\s+\\d+\\.$"));
    line.replace(link, QStringLiteral("\\1"));
    line.remove(senseNumber);
    return line;
}

struct Record
{
    QString word;
    QStringList translations;
    QStringList senses;
};

// A record's body: the first line, and each line numbered "1. ", name the
// translations; a line of a sense number alone divides senses; every other
// line is a sense.
Record parseRecord(const QString &indexWord, const QString &text)
{
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+(.*)$"));
    static const QRegularExpression numberAlone(QStringLiteral("^\\d+\\.$"));
    Record record {indexWord, {}, {}};
    QStringList lines = TextLines(text);
    if (!lines.isEmpty()) {
        // The whole line first: a head word may hold " /" itself.
        const QString whole = lines.first().simplified();
        const QString head = searchKey(whole) == searchKey(indexWord) ? whole : headOf(lines.first());
        if (!head.isEmpty() && searchKey(head) == searchKey(indexWord)) {
            record.word = head;
            lines.removeFirst();
        }
    }
    bool translationNext = true;
    for (const QString &line : std::as_const(lines)) {
        if (numberAlone.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = numbered.match(line);
        if (match.hasMatch() || translationNext) {
            const QString translations = plainTranslations(match.hasMatch() ? match.captured(1) : line);
            for (const QString &t : translations.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                if (!t.trimmed().isEmpty())
                    record.translations.append(t.trimmed());
            }
            translationNext = false;
        } else {
            record.senses.append(line);
        }
    }
    return record;
}

// The text of one of dictd's own entries about the dictionary, without the
// line naming the entry that dictfmt puts first.
QString aboutText(const QString &name, const QString &body)
{
    QStringList lines = TextLines(body);
    if (!lines.isEmpty() && lines.first() == name)
        lines.removeFirst();
    return lines.join(u'\n');
}

} // namespace

Result<SourceEntries> ReadDictd(const QString &indexPath, bool withTranslations, const Progress &progress)
{
    const Result<SourceFile> indexRead = ReadSourceFile(indexPath);
    if (!indexRead)
        return std::unexpected(indexRead.error());
    QString base = indexPath;
    base.chop(QStringLiteral(".index").size());
    const Result<SourceFile> dataRead =
        ReadSourcePart({base + QStringLiteral(".dict.dz"), base + QStringLiteral(".dict")});
    if (!dataRead)
        return std::unexpected(dataRead.error());
    const QByteArray &index = indexRead->bytes;
    const SourceFile &data = *dataRead;

    EntryCollector collector(withTranslations);
    QString shortName;
    QString about;
    const QList<QByteArrayView> lines = SplitLines(index);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n % 512 == 0 && progress && !progress(n, lines.size()))
            return FailCancelled();
        const QByteArrayView line = lines[n];
        if (line.isEmpty())
            continue;
        const auto lineError = [&](const QString &what) {
            return FailBadInput(Failure::Kind::Damaged, indexPath, QStringLiteral("line %1 %2").arg(n + 1).arg(what));
        };
        QString text;
        if (!DecodeUtf8(line, text))
            return lineError(QStringLiteral("is not UTF-8 text"));
        const QStringList fields = text.split(u'\t');
        if (fields.size() < 3 || fields.size() > 4)
            return lineError(QStringLiteral("does not have a word, an offset and a length between TABs"));
        qint64 offset = 0;
        qint64 length = 0;
        if (!decodeNumber(fields[1], offset) || !decodeNumber(fields[2], length))
            return lineError(QStringLiteral("has an offset or length that is not a base64 number"));
        if (offset > data.bytes.size() || length > data.bytes.size() - offset)
            return lineError(QStringLiteral("points past the end of %1 (offset %2, length %3, but it holds %4 bytes)")
                                 .arg(FileName(data.path))
                                 .arg(offset)
                                 .arg(length)
                                 .arg(data.bytes.size()));
        const QString &word = fields.size() == 4 ? fields[3] : fields[0];
        QString body;
        const bool decoded = DecodeUtf8(QByteArrayView(data.bytes).sliced(offset, length), body);
        // dictd keeps its own facts about the dictionary under these names;
        // one that is not UTF-8 only goes untold.
        if (word.startsWith(QStringLiteral("00database")) || word.startsWith(QStringLiteral("00-database"))) {
            if (!decoded)
                continue;
            if (word == QStringLiteral("00-database-short") || word == QStringLiteral("00databaseshort"))
                shortName = aboutText(word, body).section(u'\n', 0, 0);
            else if (word == QStringLiteral("00-database-info") || word == QStringLiteral("00databaseinfo"))
                about = aboutText(word, body);
            continue;
        }
        if (!decoded)
            return FailBadInput(Failure::Kind::Damaged, data.path,
                                QStringLiteral("the text at byte offset %1 (line %2 of %3) is not UTF-8")
                                    .arg(offset)
                                    .arg(n + 1)
                                    .arg(FileName(indexPath)));
        const Record record = parseRecord(word, body);
        collector.add(record.word, record.translations, record.senses);
    }
    LanguagePair languages = FindLanguages(shortName);
    if (!languages.known())
        languages = FindLanguages(about);
    return SourceEntries {collector.take(), {}, 0, {}, {}, {shortName, languages}};
}
