#include "store/tsvcodec.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool isSpecial(char16_t c)
{
    return c == u'\t' || c == u'\r' || c == u'\n' || c == u'"';
}

bool needsQuotes(QStringView field)
{
    return std::any_of(field.begin(), field.end(), [](QChar c) { return isSpecial(c.unicode()); });
}

// UTF-8 holds these four only as themselves.
bool needsQuotes(QByteArrayView field)
{
    return std::any_of(field.begin(), field.end(), [](char c) { return isSpecial(char16_t(uchar(c))); });
}

// Whether a closing quote stands at quote: followed by a TAB, LF, CR LF or
// the end of text.
bool closesAt(QStringView text, qsizetype quote)
{
    const qsizetype after = quote + 1;
    if (after == text.size() || text[after] == u'\t' || text[after] == u'\n')
        return true;
    return text[after] == u'\r' && (after + 1 == text.size() || text[after + 1] == u'\n');
}

// The quoted field whose opening quote is at from, and the place past its
// closing quote; no value when the field only looks quoted.
std::optional<std::pair<QString, qsizetype>> quotedField(QStringView text, qsizetype from, qsizetype &lines)
{
    QString value;
    qsizetype breaks = 0;
    qsizetype at = from + 1;
    while (true) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0)
            return std::nullopt;
        const QStringView run = text.sliced(at, quote - at);
        value += run;
        breaks += run.count(u'\n');
        if (quote + 1 < text.size() && text[quote + 1] == u'"') {
            value += u'"';
            at = quote + 2;
            continue;
        }
        if (!closesAt(text, quote))
            return std::nullopt;
        lines += breaks;
        return std::pair {value, quote + 1};
    }
}

} // namespace

QString TsvQuoted(const QString &field)
{
    if (!needsQuotes(field))
        return field;
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QByteArray TsvQuoted(const QByteArray &field)
{
    if (!needsQuotes(field))
        return field;
    return '"' + QByteArray(field).replace('"', "\"\"") + '"';
}

QString TsvJoined(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(TsvQuoted(field));
    return written.join(u'\t');
}

TsvRecord TsvRecordAt(QStringView text, qsizetype from)
{
    TsvRecord record;
    qsizetype at = from;
    while (true) {
        qsizetype end = at;
        if (at < text.size() && text[at] == u'"') {
            if (auto quoted = quotedField(text, at, record.lines)) {
                record.fields.append(std::move(quoted->first));
                end = quoted->second;
            }
        }
        if (end == at) {
            while (end < text.size() && text[end] != u'\t' && text[end] != u'\n')
                ++end;
            QStringView field = text.sliced(at, end - at);
            if (field.endsWith(u'\r') && (end == text.size() || text[end] == u'\n'))
                field.chop(1);
            record.fields.append(field.toString());
        } else if (end < text.size() && text[end] == u'\r') {
            ++end;
        }
        if (end < text.size() && text[end] == u'\t') {
            at = end + 1;
            continue;
        }
        if (end < text.size()) {
            ++end;
            ++record.lines;
        }
        record.next = end;
        return record;
    }
}
