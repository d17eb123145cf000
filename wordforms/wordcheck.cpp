#include "wordforms/wordcheck.h"

#include <QFileInfo>

#include <hunspell.hxx>

#include <mutex>

namespace {

// Hunspell sets up and frees tables shared by all its dictionaries, counted
// and unguarded, as each is made and dropped and within each suggestion: two
// threads doing so at once corrupt them. Telling a word, which only reads
// them, needs no turn.
std::mutex sharedTables;

} // namespace

WordCheck::WordCheck(const QString &affixFile, const QString &wordsFile)
{
    if (!QFileInfo(affixFile).isReadable() || !QFileInfo(wordsFile).isReadable())
        return;
    const std::lock_guard lock(sharedTables);
    hunspell =
        std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(), QFile::encodeName(wordsFile).constData());
    latin1 = hunspell->get_dict_encoding() == "ISO8859-1";
}

WordCheck::~WordCheck()
{
    const std::lock_guard lock(sharedTables);
    hunspell.reset();
}

WordCheck::WordCheck(WordCheck &&) noexcept = default;

WordCheck &WordCheck::operator=(WordCheck &&other) noexcept
{
    const std::lock_guard lock(sharedTables);
    hunspell = std::move(other.hunspell);
    latin1 = other.latin1;
    return *this;
}

QString WordCheck::installedPath(Language language)
{
    return QStringLiteral("/usr/share/hunspell/%1")
        .arg(language == Language::English ? QStringLiteral("en_US") : QStringLiteral("id_ID"));
}

WordCheck WordCheck::installed(Language language)
{
    const QString path = installedPath(language);
    return WordCheck(path + QStringLiteral(".aff"), path + QStringLiteral(".dic"));
}

std::shared_future<WordChecks> ReadInstalledWordChecks()
{
    return std::async(std::launch::async,
                      [] {
                          return WordChecks {WordCheck::installed(Language::English),
                                             WordCheck::installed(Language::Indonesian)};
                      })
        .share();
}

std::optional<std::string> WordCheck::encoded(QStringView word) const
{
    // A character the dictionary cannot spell is in none of its words.
    if (latin1) {
        for (const QChar c : word) {
            if (c.unicode() > 0xff)
                return std::nullopt;
        }
    }
    const QByteArray bytes = latin1 ? word.toLatin1() : word.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool WordCheck::isWord(QStringView word) const
{
    if (!hunspell || word.isEmpty())
        return false;
    const std::optional<std::string> spelt = encoded(word);
    return spelt && hunspell->spell(*spelt);
}

QStringList WordCheck::corrections(QStringView word, qsizetype limit) const
{
    const std::optional<std::string> spelt = hunspell && !word.isEmpty() ? encoded(word) : std::nullopt;
    if (!spelt)
        return {};
    std::vector<std::string> suggestions;
    {
        const std::lock_guard lock(sharedTables);
        suggestions = hunspell->suggest(*spelt);
    }
    QStringList words;
    for (const std::string &suggested : suggestions) {
        if (words.size() == limit)
            break;
        const QString corrected = latin1 ? QString::fromLatin1(suggested.data(), qsizetype(suggested.size()))
                                         : QString::fromUtf8(suggested.data(), qsizetype(suggested.size()));
        // Two words ("rum ha") and names ("Josue") are no head word's forms.
        if (corrected.contains(u' ') || corrected != corrected.toLower())
            continue;
        if (!words.contains(corrected))
            words.append(corrected);
    }
    return words;
}
