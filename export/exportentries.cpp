#include "exportentries.h"

#include "windows1252.h"

#include <algorithm>

namespace {

// Straight from byte to byte: a million entries pass through here.
QByteArray toUtf8(QByteArrayView windows1252, char tabBecomes = '\t')
{
    QByteArray out;
    out.reserve(windows1252.size() + windows1252.size() / 8);
    for (const char byte : windows1252) {
        if (uchar(byte) < 0x80) {
            out.append(byte == '\t' ? tabBecomes : byte);
            continue;
        }
        const char16_t c = Windows1252Char(byte);
        if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
        } else {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
        }
        out.append(char(0x80 | (c & 0x3F)));
    }
    return out;
}

uchar asciiLower(char c)
{
    const uchar u = uchar(c);
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

} // namespace

Result<QList<ExportEntry>> ExportEntries(const LineTable &table,
                                         const std::function<bool(qint64 done, qint64 total)> &progress)
{
    QList<ExportEntry> entries;
    entries.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (i % 1024 == 0 && progress && !progress(i, table.size()))
            return FailCancelled();
        const QByteArrayView word = table.headWordBytes(i);
        if (word.isEmpty())
            continue;
        entries.append({toUtf8(word), toUtf8(table.meaningBytes(i), '\n')});
    }
    return entries;
}

bool StarDictOrder(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uchar x = asciiLower(a[i]);
        const uchar y = asciiLower(b[i]);
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

QByteArray DictdFolded(const QByteArray &word)
{
    // UTF-8 keeps code point order, so folded bytes sort as the server's
    // wide characters do.
    return QString::fromUtf8(word).toLower().toUtf8();
}

QByteArray SensesOnLines(const QByteArray &meaning)
{
    QByteArray out;
    out.reserve(meaning.size());
    int depth = 0;
    for (qsizetype i = 0; i < meaning.size(); ++i) {
        const char c = meaning[i];
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        else if (c == '\n')
            depth = 0;
        if (c == ';' && depth == 0 && i + 1 < meaning.size() && meaning[i + 1] == ' ') {
            out.append('\n');
            ++i;
            continue;
        }
        out.append(c);
    }
    return out;
}
