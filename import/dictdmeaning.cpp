#include "import/dictdmeaning.h"

#include "import/utf8text.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where first followed by second is in text from from on, or -1.
qsizetype indexOfPair(QByteArrayView text, char first, char second, qsizetype from)
{
    for (qsizetype at = from; at + 1 < text.size(); ++at) {
        at = text.indexOf(first, at);
        if (at < 0 || at + 1 == text.size())
            return -1;
        if (text[at + 1] == second)
            return at;
    }
    return -1;
}

qsizetype leadingDigits(QByteArrayView text)
{
    qsizetype count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    return count;
}

// Appends text with each wiki link, "[[page|text]]" or "[[text]]", as its
// text: up to the link's first "]", which must be followed by another.
void appendUnlinked(QByteArrayView text, QByteArray &out)
{
    qsizetype copied = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = indexOfPair(text, '[', '[', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(']', open + 2);
        if (close < 0)
            break;
        // No link that opens before a lone "]" can close.
        from = close + 1;
        if (from == text.size() || text[from] != ']')
            continue;
        const qsizetype bar = text.sliced(open + 2, close - open - 2).indexOf('|');
        const qsizetype linkText = bar < 0 ? open + 2 : open + 3 + bar;
        out.append(text.sliced(copied, open - copied));
        out.append(text.sliced(linkText, close - linkText));
        copied = from = close + 2;
    }
    out.append(text.sliced(copied));
}

// The size of text, simplified, without a trailing sense number (" 2.") and
// the spaces before it.
qsizetype withoutSenseNumber(QByteArrayView text)
{
    const qsizetype dot = text.size() - 1;
    if (dot < 0 || text[dot] != '.')
        return text.size();
    qsizetype digits = dot;
    while (digits > 0 && isDigit(text[digits - 1]))
        --digits;
    if (digits == dot || digits == 0 || text[digits - 1] != ' ')
        return text.size();
    qsizetype spaces = digits - 1;
    while (spaces > 0 && text[spaces - 1] == ' ')
        --spaces;
    return spaces;
}

} // namespace

void DictdMeaning::clear()
{
    text.truncate(0);
    translationParts.clear();
    senseParts.clear();
}

void DictdMeaning::addRecord(QByteArrayView lines)
{
    bool translationNext = true;
    for (qsizetype from = 0; from < lines.size();) {
        line.truncate(0);
        from += AppendSimplifiedLine(lines.sliced(from), line);
        if (line.isEmpty())
            continue;
        const qsizetype digits = leadingDigits(line);
        const bool numberFirst = digits > 0 && line.at(digits) == '.';
        if (numberFirst && line.size() == digits + 1)
            continue;
        const bool numbered = numberFirst && line.at(digits + 1) == ' ';
        if (numbered || translationNext) {
            addTranslations(numbered ? QByteArrayView(line).sliced(digits + 2) : QByteArrayView(line));
            translationNext = false;
        } else {
            addNew(senseParts, line);
        }
    }
}

void DictdMeaning::addTranslations(QByteArrayView line)
{
    unlinked.truncate(0);
    appendUnlinked(line, unlinked);
    const QByteArrayView translations = QByteArrayView(unlinked).first(withoutSenseNumber(unlinked));
    for (qsizetype from = 0; from <= translations.size();) {
        qsizetype end = indexOfPair(translations, ',', ' ', from);
        if (end < 0)
            end = translations.size();
        addNew(translationParts, translations.sliced(from, end - from).trimmed());
        from = end + 2;
    }
}

void DictdMeaning::addNew(QList<Part> &parts, QByteArrayView part)
{
    if (part.isEmpty())
        return;
    for (const Part &kept : std::as_const(parts)) {
        if (view(kept) == part)
            return;
    }
    parts.append({text.size(), part.size()});
    text.append(part);
}

void DictdMeaning::appendJoined(QByteArray &out) const
{
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < translationParts.size(); ++i) {
        if (i > 0)
            out.append(", ");
        out.append(view(translationParts[i]));
    }
    const qsizetype joined = out.size() - start;
    bool first = translationParts.isEmpty();
    for (const Part &part : senseParts) {
        const QByteArrayView sense = view(part);
        if (!translationParts.isEmpty() && sense == QByteArrayView(out).sliced(start, joined))
            continue;
        if (!first)
            out.append("; ");
        out.append(sense);
        first = false;
    }
}

QStringList DictdMeaning::translations() const
{
    return strings(translationParts);
}

QStringList DictdMeaning::senses() const
{
    return strings(senseParts);
}

QStringList DictdMeaning::strings(const QList<Part> &parts) const
{
    QStringList out;
    out.reserve(parts.size());
    for (const Part &part : parts)
        out.append(Utf8Text(view(part)));
    return out;
}
