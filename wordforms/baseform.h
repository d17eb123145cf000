#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// A head word that a word as it stands in a text is built on.
struct BaseForm
{
    /// The head word asked for, in lower case.
    QString word;
    /// How the text's word is built on it, for the reader: "mem- · baca · -kan".
    /// Empty for an irregular form, which has no parts to show.
    QString parts;

    bool operator==(const BaseForm &) const = default;
};

/// Whether a word, its letter case ignored, is a head word of the open
/// dictionary. A candidate is offered only when this says so.
using IsHeadWord = std::function<bool(QStringView word)>;
