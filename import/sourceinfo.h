#pragma once

#include <QString>
#include <QStringView>

/// The languages a dictionary translates between, as ISO 639-3 codes ("nld",
/// "ind"); both empty when they are not known.
struct LanguagePair
{
    QString from;
    QString to;

    bool known() const { return !from.isEmpty(); }
    bool operator==(const LanguagePair &) const = default;
};

/// What a source says of itself; empty where it says nothing.
struct SourceInfo
{
    QString title; // as the source names itself
    LanguagePair languages;
};

/// The first pair of languages text names, joined by a hyphen: as codes
/// ("nld-ind", "en-id") or names ("Dutch-Indonesian", "Belanda-Indonesia").
/// None unless both are languages this program knows.
LanguagePair FindLanguages(QStringView text);
