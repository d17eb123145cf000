#include "import/sourceinfo.h"

#include <QList>

#include <array>

namespace {

struct KnownLanguage
{
    const char *code; // ISO 639-3
    const char *names; // lower case, as titles and file names write them, between spaces
};

// The languages dictionaries are commonly made between, by the codes and
// names, English and Indonesian, their titles and file names use.
constexpr std::array<KnownLanguage, 16> Languages = {{
    {"eng", "eng en english inggris"},
    {"ind", "ind id indonesian indonesia"},
    {"nld", "nld nl dutch belanda"},
    {"deu", "deu de german jerman"},
    {"fra", "fra fr french prancis perancis"},
    {"spa", "spa es spanish spanyol"},
    {"ita", "ita it italian italia"},
    {"por", "por pt portuguese portugis"},
    {"rus", "rus ru russian rusia"},
    {"jpn", "jpn ja japanese jepang"},
    {"zho", "zho zh chinese tionghoa mandarin"},
    {"kor", "kor ko korean korea"},
    {"ara", "ara ar arabic arab"},
    {"zsm", "zsm msa ms malay melayu"},
    {"jav", "jav jv javanese jawa"},
    {"tur", "tur tr turkish turki"},
}};

QString languageCode(QStringView word)
{
    const QString lower = word.toString().toLower();
    for (const KnownLanguage &language : Languages) {
        if (QString::fromLatin1(language.names).split(u' ').contains(lower))
            return QString::fromLatin1(language.code);
    }
    return {};
}

// A run of letters and where it stands in the text.
struct Word
{
    qsizetype start;
    qsizetype end;
};

// Whether the text between two words is a hyphen or dash, spaced or not.
bool joinsPair(QStringView between)
{
    const QStringView mark = between.trimmed();
    return mark == u"-" || mark == u"\u2013";
}

} // namespace

LanguagePair FindLanguages(QStringView text)
{
    QList<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i].isLetter())
            ++i;
        words.append({start, i});
    }
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        const Word first = words[i];
        const Word second = words[i + 1];
        if (!joinsPair(text.sliced(first.end, second.start - first.end)))
            continue;
        LanguagePair pair {languageCode(text.sliced(first.start, first.end - first.start)),
                           languageCode(text.sliced(second.start, second.end - second.start))};
        if (!pair.from.isEmpty() && !pair.to.isEmpty() && pair.from != pair.to)
            return pair;
    }
    return {};
}
