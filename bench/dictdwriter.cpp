#include "dictdwriter.h"

#include "benchfailure.h"
#include "export/dictzip.h"
#include "export/formats.h"
#include "wholefile.h"

#include <numeric>
#include <vector>

namespace {

QByteArray utf8(QByteArrayView latin1)
{
    const std::string text = Utf8(latin1);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Each head word's meaning, in file order.
std::vector<QByteArrayView> meaningsOf(const SyntheticDictionary &dictionary)
{
    std::vector<QByteArrayView> meanings;
    meanings.reserve(dictionary.headWords.size());
    const QByteArrayView bytes(dictionary.bytes);
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype tab = bytes.indexOf('\t', at);
        const qsizetype end = bytes.indexOf("\r\n", tab);
        meanings.push_back(bytes.sliced(tab + 1, end - tab - 1));
        at = end + 2;
    }
    return meanings;
}

// The which-th word of a meaning, or its last.
QByteArrayView wordOf(QByteArrayView meaning, int which)
{
    qsizetype from = 0;
    for (;;) {
        qsizetype end = from;
        while (end < meaning.size() && meaning[end] != ' ' && meaning[end] != ',')
            ++end;
        qsizetype next = end;
        while (next < meaning.size() && (meaning[next] == ' ' || meaning[next] == ','))
            ++next;
        if (which-- == 0 || next == meaning.size())
            return meaning.sliced(from, end - from);
        from = next;
    }
}

// The synthetic head words are lower-case Latin-1.
QByteArray capitalised(const std::string &word)
{
    QByteArray text(word.data(), qsizetype(word.size()));
    const auto first = uchar(text[0]);
    if ((first >= 'a' && first <= 'z') || (first >= 0xE0 && first <= 0xFE && first != 0xF7))
        text[0] = char(first - 0x20);
    return text;
}

// The records of entry i: a head line, two numbered senses with a
// definition each and a third sense after a number alone; one entry in ten
// has a second record.
std::vector<QByteArray> recordsOf(const SyntheticDictionary &dictionary, const std::vector<QByteArrayView> &meanings,
                                  std::size_t i)
{
    static constexpr const char *Parts[] = {"n", "v", "adj", "adv"};
    const auto meaning = [&](std::size_t offset) { return meanings[(i + offset) % meanings.size()]; };
    const std::string &word = dictionary.headWords[i];
    const QByteArrayView written(word.data(), qsizetype(word.size()));
    const QByteArray head = i % 3 == 0 ? capitalised(word) : written.toByteArray();
    std::vector<QByteArray> records;
    records.push_back(utf8(head) + " /\xCB\x88" + utf8(written) + "\xCB\x90/ <" + Parts[i % 4] + ">\n1. "
                      + utf8(wordOf(meaning(0), 0)) + ", [[" + utf8(wordOf(meaning(1), 1)) + '|'
                      + utf8(wordOf(meaning(1), 0)) + "]]\n" + utf8(meaning(0)) + "\n2. " + utf8(wordOf(meaning(2), 0))
                      + '\n' + utf8(meaning(1)) + "\n 3.\n" + utf8(meaning(2)) + '\n');
    if (i % 10 == 0)
        records.push_back(utf8(written) + " <v>\n" + utf8(wordOf(meaning(2), 1)) + '\n' + utf8(meaning(3)) + '\n');
    return records;
}

// A step through every entry that visits each once, far from the last.
std::size_t strideFor(std::size_t entries)
{
    std::size_t stride = entries / 2 + 1;
    while (std::gcd(stride, entries) != 1)
        ++stride;
    return stride;
}

} // namespace

void WriteDictd(const SyntheticDictionary &dictionary, const QString &indexPath)
{
    const std::vector<QByteArrayView> meanings = meaningsOf(dictionary);
    const std::size_t entries = dictionary.headWords.size();
    // Where each entry's records are in the data, written in an order of
    // their own as a source's are.
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> places(entries);
    QByteArray data;
    data.reserve(qsizetype(entries) * 280);
    const std::size_t stride = strideFor(entries);
    for (std::size_t k = 0, i = 0; k < entries; ++k, i = (i + stride) % entries) {
        for (const QByteArray &record : recordsOf(dictionary, meanings, i)) {
            places[i].push_back({data.size(), record.size()});
            data.append(record);
        }
    }
    QByteArray index;
    index.reserve(qsizetype(entries) * 32);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string &word = dictionary.headWords[i];
        for (const auto &[offset, length] : places[i])
            index += utf8(QByteArrayView(word.data(), qsizetype(word.size()))) + '\t' + DictdNumber(quint64(offset))
                + '\t' + DictdNumber(quint64(length)) + '\n';
    }

    QString base = indexPath;
    base.chop(QStringLiteral(".index").size());
    const Result<QByteArray> packed = Dictzip(data, base + QStringLiteral(".dict.dz"));
    if (!packed)
        throw BenchFailure {packed.error().describe()};
    WriteWholeFile(base + QStringLiteral(".dict.dz"), *packed);
    WriteWholeFile(indexPath, index);
}
