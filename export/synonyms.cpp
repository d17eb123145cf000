#include "export/synonyms.h"

#include "export/formats.h"
#include "wordforms/inflectedforms.h"

#include <algorithm>
#include <vector>

namespace {

bool isAscii(QByteArrayView word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return uchar(c) < 0x80; });
}

// The head words folded, to be asked millions of times whether a form is one:
// open addressing over a hash of each word and where it stands, without an
// allocation a word.
class FoldedHeadWords
{
public:
    explicit FoldedHeadWords(const QList<ExportEntry> &entries)
    {
        starts.reserve(entries.size() + 1);
        for (const ExportEntry &entry : entries) {
            starts.append(text.size());
            text += entry.word;
        }
        starts.append(text.size());
        std::transform(text.begin(), text.end(), text.begin(), AsciiLower);
        qsizetype size = 16;
        while (size < 2 * entries.size())
            size *= 2;
        buckets.assign(size_t(size), Slot {});
        filter.assign(size_t(size) / 16, 0);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const quint64 hash = hashOf(word(i));
            filter[filterBit(hash) / 64] |= quint64(1) << (filterBit(hash) % 64);
            size_t at = bucketOf(hash);
            while (buckets[at].hash != 0)
                at = (at + 1) & (buckets.size() - 1);
            buckets[at] = {hash, i};
        }
    }

    bool contains(QByteArrayView form) const
    {
        const quint64 hash = hashOf(form);
        if (!(filter[filterBit(hash) / 64] >> (filterBit(hash) % 64) & 1))
            return false;
        for (size_t at = bucketOf(hash); buckets[at].hash != 0; at = (at + 1) & (buckets.size() - 1)) {
            if (buckets[at].hash == hash && word(buckets[at].entry) == form)
                return true;
        }
        return false;
    }

private:
    struct Slot
    {
        quint64 hash = 0; // never 0 for a word
        qsizetype entry = 0;
    };

    // FNV-1a, with the low bit set so that no word hashes to an empty slot.
    static quint64 hashOf(QByteArrayView word)
    {
        quint64 hash = 14695981039346656037ull;
        for (const char c : word)
            hash = (hash ^ uchar(c)) * 1099511628211ull;
        return hash | 1;
    }

    // The hash's bits mixed, its low bit being always set.
    size_t bucketOf(quint64 hash) const
    {
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdull;
        hash ^= hash >> 33;
        return size_t(hash) & (buckets.size() - 1);
    }

    // A bit for each of the hash's values, four to a bucket: small enough to
    // stay in the cache, it answers most forms, which are no head words,
    // without a look at the buckets.
    size_t filterBit(quint64 hash) const { return size_t(hash >> 20) & (filter.size() * 64 - 1); }

    QByteArrayView word(qsizetype i) const { return QByteArrayView(text).sliced(starts[i], starts[i + 1] - starts[i]); }

    QByteArray text;
    QList<qsizetype> starts;
    std::vector<Slot> buckets;
    std::vector<quint64> filter;
};

} // namespace

Result<FoundForms> FindForms(const QList<ExportEntry> &entries, const ExportOptions &options, const QString &path,
                             const std::stop_token &stop)
{
    // Forms are ASCII: one is a head word of its own when a head word with
    // its ASCII letters folded is the same, whatever its letter case.
    const FoldedHeadWords headWords(entries);
    const QHash<QString, QStringList> irregular =
        options.language == Language::English ? options.irregular.formsByBase() : QHash<QString, QStringList>();
    FoundForms found;
    QByteArray &text = found.text;
    const qsizetype formsAWord = options.language == Language::English ? 3 : 24;
    text.reserve(entries.size() * formsAWord * 10);
    found.forms.reserve(size_t(entries.size() * formsAWord));
    // Reused from word to word: a million words pass through.
    QString headWord;
    for (qsizetype entry = 0; entry < entries.size(); ++entry) {
        if (entry % 4096 == 0 && stop.stop_requested())
            return FailCancelled();
        const QByteArray &word = entries[entry].word;
        if (isAscii(word)) {
            headWord.resize(word.size());
            std::transform(word.begin(), word.end(), headWord.begin(), [](char c) { return QChar(AsciiLower(c)); });
        } else {
            headWord = QString::fromUtf8(word).toLower();
        }
        QStringList forms = RegularForms(headWord, options.language);
        if (const auto irregularForms = irregular.constFind(headWord); irregularForms != irregular.cend())
            forms += irregularForms.value();
        for (const QString &form : std::as_const(forms)) {
            const qsizetype start = text.size();
            if (std::all_of(form.begin(), form.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                text.resize(start + form.size());
                std::transform(form.begin(), form.end(), text.begin() + start,
                               [](QChar c) { return char(c.unicode()); });
            } else {
                text += form.toUtf8();
            }
            const QByteArrayView bytes = QByteArrayView(text).sliced(start);
            // Readers keep a word in a buffer of 256 bytes with its NUL;
            // forms are made in lower case, as the head words are folded.
            if (bytes.size() > 255 || headWords.contains(bytes)) {
                text.truncate(start);
                continue;
            }
            if (text.size() > qsizetype(0xFFFFFFFFu))
                return Fail(Failure::Kind::TooLarge, path,
                            QStringLiteral("the forms of the head words are too many for one file"));
            found.forms.push_back({StarDictKey(bytes), quint32(start), quint32(bytes.size()), quint32(entry)});
        }
    }
    return found;
}

SynonymFile StarDictSynonyms(FoundForms found, const QList<qsizetype> &position)
{
    std::vector<FoundForm> &forms = found.forms;
    for (FoundForm &form : forms)
        form.entry = quint32(position[form.entry]);
    const auto bytesOf = [&found](const FoundForm &form) {
        return QByteArrayView(found.text).sliced(form.offset, form.size);
    };
    std::sort(forms.begin(), forms.end(), [&](const FoundForm &a, const FoundForm &b) {
        if (a.key != b.key)
            return a.key < b.key;
        const QByteArrayView x = bytesOf(a);
        const QByteArrayView y = bytesOf(b);
        if (x != y)
            return StarDictOrder(x, y);
        return a.entry < b.entry;
    });
    forms.erase(std::unique(forms.begin(), forms.end(),
                            [&](const FoundForm &a, const FoundForm &b) {
                                return a.entry == b.entry && bytesOf(a) == bytesOf(b);
                            }),
                forms.end());

    SynonymFile file;
    file.count = qsizetype(forms.size());
    file.bytes.reserve(found.text.size() + 5 * file.count);
    for (const FoundForm &form : forms) {
        file.bytes.append(bytesOf(form));
        file.bytes.append('\0');
        AppendBigEndian32(file.bytes, form.entry);
    }
    return file;
}
