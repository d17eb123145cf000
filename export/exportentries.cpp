#include "exportentries.h"

#include "windows1252.h"

#include <algorithm>

namespace {

QByteArray toUtf8(QByteArrayView windows1252)
{
    return DecodeWindows1252(windows1252).toUtf8();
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
        QByteArray meaning = toUtf8(table.meaningBytes(i));
        meaning.replace('\t', '\n');
        entries.append({toUtf8(word), std::move(meaning)});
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
