#include "synonyms.h"

#include "inflectedforms.h"

#include <algorithm>

namespace {

struct Synonym
{
    QByteArray word;
    quint32 entry;
};

uchar asciiLower(char c)
{
    const uchar u = uchar(c);
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

int compareAsciiFolded(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uchar x = asciiLower(a[i]);
        const uchar y = asciiLower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool isAscii(const QByteArray &word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

Result<SynonymFile> StarDictSynonyms(const QList<ExportEntry> &entries, const QList<qsizetype> &order,
                                     const ExportOptions &options, const ExportProgress &progress)
{
    // The entries in the .idx's order, whose first key is the word with its
    // ASCII letters folded: a form (which is ASCII) is a head word of its
    // own when some entry folds to it, whatever its letter case.
    const auto isHeadWord = [&](const QByteArray &form) {
        const auto found = std::lower_bound(order.cbegin(), order.cend(), form, [&](qsizetype entry, const QByteArray &word) {
            return compareAsciiFolded(entries[entry].word, word) < 0;
        });
        return found != order.cend() && compareAsciiFolded(entries[*found].word, form) == 0;
    };
    const QHash<QString, QStringList> irregular =
        options.language == Language::English ? options.irregular.formsByBase() : QHash<QString, QStringList>();

    std::vector<Synonym> synonyms;
    synonyms.reserve(size_t(order.size()) * (options.language == Language::English ? 3 : 24));
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k % 1024 == 0 && progress && !progress(k, order.size()))
            return FailCancelled();
        const QByteArray &word = entries[order[k]].word;
        const QString headWord = (isAscii(word) ? QString::fromLatin1(word) : QString::fromUtf8(word)).toLower();
        QStringList forms = RegularForms(headWord, options.language);
        forms += irregular.value(headWord);
        for (const QString &form : std::as_const(forms)) {
            QByteArray bytes = form.toUtf8();
            // Readers keep a word in a buffer of 256 bytes with its NUL.
            if (bytes.size() > 255 || isHeadWord(bytes))
                continue;
            synonyms.push_back({std::move(bytes), quint32(k)});
        }
    }
    std::sort(synonyms.begin(), synonyms.end(), [](const Synonym &a, const Synonym &b) {
        if (a.word == b.word)
            return a.entry < b.entry;
        return StarDictOrder(a.word, b.word);
    });
    synonyms.erase(std::unique(synonyms.begin(), synonyms.end(),
                               [](const Synonym &a, const Synonym &b) { return a.entry == b.entry && a.word == b.word; }),
                   synonyms.end());

    SynonymFile file;
    file.count = qsizetype(synonyms.size());
    qsizetype size = 0;
    for (const Synonym &synonym : synonyms)
        size += synonym.word.size() + 5;
    file.bytes.reserve(size);
    for (const Synonym &synonym : synonyms) {
        file.bytes.append(synonym.word);
        file.bytes.append('\0');
        for (int shift = 24; shift >= 0; shift -= 8)
            file.bytes.append(char((synonym.entry >> shift) & 0xFF));
    }
    return file;
}
