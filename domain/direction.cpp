#include "domain/direction.h"

namespace {

QByteArray isoOf(Language language)
{
    return language == Language::English ? QByteArrayLiteral("eng") : QByteArrayLiteral("ind");
}

} // namespace

const Direction Direction::EnglishIndonesian {Language::English};
const Direction Direction::IndonesianEnglish {Language::Indonesian};
const std::array<Direction, 2> Direction::All {EnglishIndonesian, IndonesianEnglish};

std::optional<Direction> Direction::fromCode(QStringView code)
{
    for (const Direction &direction : All) {
        if (code == direction.code())
            return direction;
    }
    return std::nullopt;
}

Direction Direction::ofHeadWords(Language language)
{
    return Direction(language);
}

QString Direction::codes()
{
    return EnglishIndonesian.code() + u'|' + IndonesianEnglish.code();
}

QString Direction::code() const
{
    return headWordLanguage == Language::English ? QStringLiteral("en-id") : QStringLiteral("id-en");
}

QString Direction::fileName() const
{
    return code() + QStringLiteral(".kvx");
}

Language Direction::meanings() const
{
    return headWordLanguage == Language::English ? Language::Indonesian : Language::English;
}

QByteArray Direction::headWordsIso() const
{
    return isoOf(headWordLanguage);
}

QByteArray Direction::meaningsIso() const
{
    return isoOf(meanings());
}

Direction Direction::other() const
{
    return Direction(meanings());
}
