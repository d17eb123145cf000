#include "synonyms.h"

#include "inflectedforms.h"

#include <QSet>

#include <algorithm>

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool isAscii(QByteArrayView word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return uchar(c) < 0x80; });
}

// A form in the text of all forms. Millions are sorted, so each carries its
// first eight bytes, folded, to settle most comparisons without the text.
struct Synonym
{
    quint64 key;
    quint32 offset;
    quint32 size;
    quint32 entry;
};

quint64 sortKey(QByteArrayView word)
{
    quint64 key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = key << 8 | uchar(i < word.size() ? asciiLower(word[i]) : 0);
    return key;
}

} // namespace

Result<SynonymFile> StarDictSynonyms(const QList<ExportEntry> &entries, const QList<qsizetype> &order,
                                     const ExportOptions &options, const QString &path, std::stop_token stop)
{
    // Forms are ASCII: one is a head word of its own when a head word with
    // its ASCII letters folded is the same, whatever its letter case.
    QByteArray headWordText;
    QList<qsizetype> headWordStarts;
    headWordStarts.reserve(entries.size() + 1);
    for (const ExportEntry &entry : entries) {
        headWordStarts.append(headWordText.size());
        headWordText += entry.word;
    }
    std::transform(headWordText.begin(), headWordText.end(), headWordText.begin(), asciiLower);
    headWordStarts.append(headWordText.size());
    QSet<QByteArrayView> headWords;
    headWords.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        headWords.insert(QByteArrayView(headWordText).sliced(headWordStarts[i], headWordStarts[i + 1] - headWordStarts[i]));

    const QHash<QString, QStringList> irregular =
        options.language == Language::English ? options.irregular.formsByBase() : QHash<QString, QStringList>();
    QByteArray text;
    std::vector<Synonym> synonyms;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k % 4096 == 0 && stop.stop_requested())
            return FailCancelled();
        const QByteArray &word = entries[order[k]].word;
        const QString headWord = (isAscii(word) ? QString::fromLatin1(word) : QString::fromUtf8(word)).toLower();
        QStringList forms = RegularForms(headWord, options.language);
        forms += irregular.value(headWord);
        for (const QString &form : std::as_const(forms)) {
            const QByteArray bytes = form.toUtf8();
            // Readers keep a word in a buffer of 256 bytes with its NUL.
            // Forms are made in lower case.
            if (bytes.size() > 255 || headWords.contains(bytes))
                continue;
            if (text.size() > qsizetype(0xFFFFFFFFu) - bytes.size())
                return Fail(path, QStringLiteral("the forms of the head words are too many for one file"));
            synonyms.push_back({sortKey(bytes), quint32(text.size()), quint32(bytes.size()), quint32(k)});
            text += bytes;
        }
    }
    const auto bytesOf = [&text](const Synonym &s) { return QByteArrayView(text).sliced(s.offset, s.size); };
    std::sort(synonyms.begin(), synonyms.end(), [&](const Synonym &a, const Synonym &b) {
        if (a.key != b.key)
            return a.key < b.key;
        const QByteArrayView x = bytesOf(a);
        const QByteArrayView y = bytesOf(b);
        if (x != y)
            return StarDictOrder(x.toByteArray(), y.toByteArray());
        return a.entry < b.entry;
    });
    synonyms.erase(std::unique(synonyms.begin(), synonyms.end(),
                               [&](const Synonym &a, const Synonym &b) {
                                   return a.entry == b.entry && bytesOf(a) == bytesOf(b);
                               }),
                   synonyms.end());

    SynonymFile file;
    file.count = qsizetype(synonyms.size());
    file.bytes.reserve(text.size() + 5 * file.count);
    for (const Synonym &synonym : synonyms) {
        file.bytes.append(bytesOf(synonym));
        file.bytes.append('\0');
        for (int shift = 24; shift >= 0; shift -= 8)
            file.bytes.append(char((synonym.entry >> shift) & 0xFF));
    }
    return file;
}
