#include "synthetic.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

namespace {

// splitmix64: the standard library's distributions differ between
// implementations, so the numbers are made here.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    { }

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }

private:
    std::uint64_t state;
};

// Lower-case Latin-1 letters with accents; their Windows-1252 bytes are the same.
constexpr std::array<unsigned char, 19> Accented = {
    0xE0, 0xE1, 0xE2, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xED, 0xEE, 0xEF, 0xF1, 0xF3, 0xF4, 0xF6, 0xFA, 0xFB, 0xFC,
};

char letter(Random &random)
{
    // About one letter in forty carries an accent: one word in five or so.
    if (random.between(0, 39) == 0)
        return char(Accented[random.between(0, int(Accented.size()) - 1)]);
    return char('a' + random.between(0, 25));
}

std::string word(Random &random, int minLength, int maxLength)
{
    std::string text(std::size_t(random.between(minLength, maxLength)), ' ');
    for (char &c : text)
        c = letter(random);
    return text;
}

std::string meaning(Random &random)
{
    const std::size_t length = std::size_t(random.between(20, 80));
    std::string text;
    while (text.size() < length) {
        if (!text.empty())
            text += random.between(0, 5) == 0 ? ", " : " ";
        text += word(random, 2, 9);
    }
    text.resize(length);
    if (text.back() == ' ')
        text.back() = 'a';
    return text;
}

bool isHeadWord(const SyntheticDictionary &dictionary, const std::string &text)
{
    return std::binary_search(dictionary.headWords.begin(), dictionary.headWords.end(), text);
}

} // namespace

SyntheticDictionary GenerateDictionary(qsizetype entries)
{
    Random random(0xB1E55ED0000ull + std::uint64_t(entries));
    std::unordered_set<std::string> unique;
    unique.reserve(std::size_t(entries));
    while (qsizetype(unique.size()) < entries)
        unique.insert(word(random, 3, 15));

    SyntheticDictionary dictionary;
    dictionary.headWords.assign(unique.begin(), unique.end());
    unique.clear();
    // std::string compares bytes as unsigned, which for these bytes is the
    // ordinal order of the decoded text; TAB sorts below every letter, so a
    // word that is a prefix of another comes first as a line too.
    std::sort(dictionary.headWords.begin(), dictionary.headWords.end());

    dictionary.bytes.reserve(entries * 64);
    for (const std::string &head : dictionary.headWords) {
        dictionary.bytes.append(head.data(), qsizetype(head.size()));
        dictionary.bytes.append('\t');
        const std::string text = meaning(random);
        dictionary.bytes.append(text.data(), qsizetype(text.size()));
        dictionary.bytes.append("\r\n");
    }
    return dictionary;
}

std::string Utf8(QByteArrayView latin1)
{
    std::string text;
    text.reserve(std::size_t(latin1.size()) * 2);
    for (const char c : latin1) {
        const auto byte = uchar(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += char(0xC0 | byte >> 6);
            text += char(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

QStringList SampleHeadWords(const SyntheticDictionary &dictionary, int count)
{
    Random random(0x5A3B1E);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        const std::string &head = dictionary.headWords[random.next() % dictionary.headWords.size()];
        words.append(QString::fromLatin1(head.data(), qsizetype(head.size())));
    }
    return words;
}

bool AnyHeadWordStartsWith(const SyntheticDictionary &dictionary, const QString &prefix)
{
    const QByteArray bytes = prefix.toLatin1();
    const std::string_view wanted(bytes.constData(), std::size_t(bytes.size()));
    const auto first = std::lower_bound(dictionary.headWords.begin(), dictionary.headWords.end(), wanted,
                                        [](const std::string &head, std::string_view text) { return head < text; });
    return first != dictionary.headWords.end() && std::string_view(*first).starts_with(wanted);
}

QStringList AbsentWords(const SyntheticDictionary &dictionary, int count)
{
    Random random(0xAB5E17);
    QStringList words;
    while (words.size() < count) {
        const std::string candidate = word(random, 6, 12);
        const QString text = QString::fromLatin1(candidate.data(), qsizetype(candidate.size()));
        if (!isHeadWord(dictionary, candidate) && !words.contains(text))
            words.append(text);
    }
    return words;
}
