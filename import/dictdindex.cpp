#include "import/dictdindex.h"

#include "import/entrycollector.h"
#include "import/utf8text.h"

#include <array>

namespace {

// The value of each byte as a digit of the index's base64 numbers, or -1.
constexpr std::array<int, 256> digitValues()
{
    constexpr QByteArrayView digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<int, 256> values {};
    values.fill(-1);
    for (qsizetype i = 0; i < digits.size(); ++i)
        values[uchar(digits[i])] = int(i);
    return values;
}

constexpr std::array<int, 256> DigitValues = digitValues();

// A number in the index's own base64 digits; false when it has another
// character or is too large to be an offset.
bool decodeNumber(QByteArrayView digits, qint64 &value)
{
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    value = 0;
    for (const char c : digits) {
        const int digit = DigitValues[uchar(c)];
        if (digit < 0)
            return false;
        value = value * 64 + digit;
    }
    return true;
}

// A line's fields between its TABs; false unless there are three or four.
bool splitFields(QByteArrayView line, std::array<QByteArrayView, 4> &fields, qsizetype &count)
{
    count = 0;
    for (qsizetype from = 0;;) {
        const qsizetype tab = line.indexOf('\t', from);
        const qsizetype end = tab < 0 ? line.size() : tab;
        if (count == qsizetype(fields.size()))
            return false;
        fields[count++] = line.sliced(from, end - from);
        if (tab < 0)
            return count >= 3;
        from = tab + 1;
    }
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

// dictd keeps its own facts about the dictionary under these names.
bool namesDictionary(QByteArrayView word)
{
    return word.startsWith("00database") || word.startsWith("00-database");
}

void noteFact(QByteArrayView word, QByteArrayView text, DictdIndex &read)
{
    const QString name = Utf8Text(word);
    QString body;
    (void)DecodeUtf8(text, body);
    if (word == "00-database-short" || word == "00databaseshort")
        read.shortName = aboutText(name, body).section(u'\n', 0, 0);
    else if (word == "00-database-info" || word == "00databaseinfo")
        read.about = aboutText(name, body);
}

// A line of the index, as read.
struct IndexLine
{
    QByteArrayView word;
    qint64 offset;
    qint64 length;
    qsizetype number;
};

// The lines read, and why reading them stopped early, if it did.
struct IndexLines
{
    QList<IndexLine> lines;
    Result<> end;
};

IndexLines readLines(const SourceFile &index, const SourceFile &data, const Progress &progress)
{
    IndexLines read;
    const QList<QByteArrayView> lines = SplitLines(index.bytes);
    read.lines.reserve(lines.size());
    std::array<QByteArrayView, 4> fields;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n % 512 == 0 && progress && !progress(n, lines.size())) {
            read.end = FailCancelled();
            break;
        }
        if (lines[n].isEmpty())
            continue;
        const auto lineError = [&](const QString &what) {
            return FailBadInput(Failure::Kind::Damaged, index.path, QStringLiteral("line %1 %2").arg(n + 1).arg(what));
        };
        if (!IsUtf8(lines[n])) {
            read.end = lineError(QStringLiteral("is not UTF-8 text"));
            break;
        }
        qsizetype count = 0;
        if (!splitFields(WithoutByteOrderMark(lines[n]), fields, count)) {
            read.end = lineError(QStringLiteral("does not have a word, an offset and a length between TABs"));
            break;
        }
        qint64 offset = 0;
        qint64 length = 0;
        if (!decodeNumber(fields[1], offset) || !decodeNumber(fields[2], length)) {
            read.end = lineError(QStringLiteral("has an offset or length that is not a base64 number"));
            break;
        }
        if (offset > data.bytes.size() || length > data.bytes.size() - offset) {
            read.end =
                lineError(QStringLiteral("points past the end of %1 (offset %2, length %3, but it holds %4 bytes)")
                              .arg(FileName(data.path))
                              .arg(offset)
                              .arg(length)
                              .arg(data.bytes.size()));
            break;
        }
        read.lines.append({count == 4 ? fields[3] : fields[0], offset, length, n + 1});
    }
    return read;
}

// How far ahead texts are asked for.
constexpr qsizetype Ahead = 16;

// Whether the data's records are UTF-8, looked at once: data that is UTF-8
// throughout, as it mostly is, only has to be cut between characters.
class TextCheck
{
public:
    explicit TextCheck(QByteArrayView data)
        : data(data)
        , wholeIsUtf8(IsUtf8(data))
    { }

    bool isUtf8(QByteArrayView text) const
    {
        if (!wholeIsUtf8)
            return IsUtf8(text);
        return text.isEmpty() || (startsCharacter(text.data()) && startsCharacter(text.data() + text.size()));
    }

private:
    bool startsCharacter(const char *at) const { return at == data.end() || (uchar(*at) & 0xC0) != 0x80; }

    QByteArrayView data;
    bool wholeIsUtf8;
};

} // namespace

Result<DictdIndex> ReadDictdIndex(const SourceFile &index, const SourceFile &data, const Progress &progress)
{
    // The lines are read first, up to the first that cannot be; the texts
    // they point at after, in the same order, each asked for ahead, as they
    // lie all over the data. A text that is not UTF-8 fails before any later
    // line does.
    const IndexLines read = readLines(index, data, progress);
    const TextCheck texts(data.bytes);
    DictdIndex records;
    records.records.reserve(read.lines.size());
    for (qsizetype i = 0; i < read.lines.size(); ++i) {
        if (i + Ahead < read.lines.size()) {
            const IndexLine &ahead = read.lines[i + Ahead];
            __builtin_prefetch(data.bytes.constData() + ahead.offset);
            __builtin_prefetch(data.bytes.constData() + ahead.offset + ahead.length);
        }
        const IndexLine &line = read.lines[i];
        const QByteArrayView text = QByteArrayView(data.bytes).sliced(line.offset, line.length);
        const bool decoded = texts.isUtf8(text);
        // A fact that is not UTF-8 only goes untold.
        if (namesDictionary(line.word)) {
            if (decoded)
                noteFact(line.word, text, records);
            continue;
        }
        if (!decoded)
            return FailBadInput(Failure::Kind::Damaged, data.path,
                                QStringLiteral("the text at byte offset %1 (line %2 of %3) is not UTF-8")
                                    .arg(line.offset)
                                    .arg(line.number)
                                    .arg(FileName(index.path)));
        records.records.append({line.word, WithoutByteOrderMark(text)});
    }
    if (!read.end)
        return std::unexpected(read.end.error());
    return records;
}
