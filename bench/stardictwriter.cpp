#include "stardictwriter.h"

#include "wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

struct Entry
{
    std::string word;
    QByteArrayView meaning;
};

uchar asciiLower(char c)
{
    const auto byte = uchar(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// StarDict's order: the bytes compared with ASCII letters folded to lower
// case, ties broken by the bytes as they are.
bool starDictLess(std::string_view a, std::string_view b)
{
    const auto [atA, atB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return asciiLower(x) == asciiLower(y); });
    if (atA != a.end() && atB != b.end())
        return asciiLower(*atA) < asciiLower(*atB);
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift & 0xFF));
}

std::vector<Entry> entriesOf(const SyntheticDictionary &dictionary)
{
    std::vector<Entry> entries;
    entries.reserve(dictionary.headWords.size());
    const QByteArrayView bytes(dictionary.bytes);
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype tab = bytes.indexOf('\t', at);
        const qsizetype end = bytes.indexOf("\r\n", tab);
        entries.push_back({Utf8(bytes.sliced(at, tab - at)), bytes.sliced(tab + 1, end - tab - 1)});
        at = end + 2;
    }
    return entries;
}

} // namespace

void WriteStarDict(const SyntheticDictionary &dictionary, const QString &ifoPath)
{
    std::vector<Entry> entries = entriesOf(dictionary);
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return starDictLess(a.word, b.word); });

    QByteArray idx;
    QByteArray dict;
    idx.reserve(qsizetype(entries.size()) * 20);
    dict.reserve(dictionary.bytes.size());
    for (const Entry &entry : entries) {
        const std::string meaning = Utf8(entry.meaning);
        idx.append(entry.word.data(), qsizetype(entry.word.size()));
        idx.append('\0');
        appendBigEndian(idx, quint32(dict.size()));
        appendBigEndian(idx, quint32(meaning.size()));
        dict.append(meaning.data(), qsizetype(meaning.size()));
    }

    const QFileInfo ifo(ifoPath);
    const QString base = ifo.dir().filePath(ifo.completeBaseName());
    WriteWholeFile(base + QStringLiteral(".idx"), idx);
    WriteWholeFile(base + QStringLiteral(".dict"), dict);
    WriteWholeFile(ifoPath,
                   "StarDict's dict ifo file\n"
                   "version=3.0.0\n"
                   "wordcount="
                       + QByteArray::number(qsizetype(entries.size()))
                       + "\n"
                         "idxfilesize="
                       + QByteArray::number(idx.size())
                       + "\n"
                         "bookname=Synthetic "
                       + QByteArray::number(qsizetype(entries.size()))
                       + "\n"
                         "sametypesequence=m\n");
}
