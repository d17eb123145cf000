#include "wordcheck.h"

#include <QFileInfo>

#include <hunspell.hxx>

WordCheck::WordCheck(const QString &affixFile, const QString &wordsFile)
{
    if (!QFileInfo(affixFile).isReadable() || !QFileInfo(wordsFile).isReadable())
        return;
    hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                          QFile::encodeName(wordsFile).constData());
    latin1 = hunspell->get_dict_encoding() == "ISO8859-1";
}

WordCheck::~WordCheck() = default;
WordCheck::WordCheck(WordCheck &&) noexcept = default;
WordCheck &WordCheck::operator=(WordCheck &&) noexcept = default;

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
    return std::async(std::launch::async, [] {
               return WordChecks {WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian)};
           })
        .share();
}

bool WordCheck::isWord(QStringView word) const
{
    if (!hunspell || word.isEmpty())
        return false;
    // A character the dictionary cannot spell is in none of its words.
    if (latin1) {
        for (const QChar c : word) {
            if (c.unicode() > 0xff)
                return false;
        }
    }
    const QByteArray bytes = latin1 ? word.toLatin1() : word.toUtf8();
    return hunspell->spell(std::string(bytes.constData(), size_t(bytes.size())));
}
