#include "export/exportentries.h"

#include "store/sensebreaks.h"
#include "store/windows1252.h"

#include <algorithm>
#include <stop_token>
#include <thread>

namespace {

// The UTF-8 of Windows-1252 bytes; in a meaning, each TAB and each "; "
// between senses outside brackets becomes a line break, so readers show the
// senses apart and the program's import reads them back as they were.
// Sized first and written byte by byte: a million entries pass through.
QByteArray toUtf8(QByteArrayView bytes, bool meaning)
{
    qsizetype size = bytes.size();
    for (const char byte : bytes) {
        if (uchar(byte) >= 0x80)
            size += Windows1252Char(byte) < 0x800 ? 1 : 2;
    }
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    SenseBreaks senses;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (uchar(byte) >= 0x80) {
            const char16_t c = Windows1252Char(byte);
            if (c < 0x800) {
                *to++ = char(0xC0 | (c >> 6));
            } else {
                *to++ = char(0xE0 | (c >> 12));
                *to++ = char(0x80 | ((c >> 6) & 0x3F));
            }
            *to++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (meaning) {
            if (const qsizetype parting = senses.at(bytes.data(), i, bytes.size())) {
                *to++ = '\n';
                i += parting - 1;
                continue;
            }
        }
        *to++ = byte;
    }
    out.truncate(to - out.constData());
    return out;
}

// The entries of rows [from, to); Cancelled once stop is requested or
// progress cancels.
Result<QList<ExportEntry>> entriesOf(const LineTable &table, qsizetype from, qsizetype to, const std::stop_token &stop,
                                     const Progress &progress)
{
    QList<ExportEntry> entries;
    entries.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        if ((i - from) % 1024 == 0 && (stop.stop_requested() || (progress && !progress(i - from, to - from))))
            return FailCancelled();
        const QByteArrayView word = table.headWordBytes(i);
        if (!word.isEmpty())
            entries.append({toUtf8(word, false), toUtf8(table.meaningBytes(i), true)});
    }
    return entries;
}

} // namespace

Result<QList<ExportEntry>> ExportEntries(const LineTable &table, const Progress &progress)
{
    // Two halves at once; this thread takes the first and tells the progress,
    // as both go at the same pace.
    const qsizetype half = table.size() / 2;
    Result<QList<ExportEntry>> second;
    std::jthread helper([&](const std::stop_token &stop) { second = entriesOf(table, half, table.size(), stop, {}); });
    Result<QList<ExportEntry>> entries = entriesOf(table, 0, half, {}, progress);
    if (!entries)
        return entries;
    helper.join();
    if (!second)
        return second;
    entries->append(std::move(*second));
    return *std::move(entries);
}

bool StarDictOrder(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uchar x = uchar(AsciiLower(a[i]));
        const uchar y = uchar(AsciiLower(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

quint64 StarDictKey(QByteArrayView word)
{
    quint64 key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = key << 8 | (i < word.size() ? uchar(AsciiLower(word[i])) : 0);
    return key;
}

QByteArray DictdFolded(const QByteArray &word)
{
    // UTF-8 keeps code point order, so folded bytes sort as the server's
    // wide characters do.
    return QString::fromUtf8(word).toLower().toUtf8();
}
