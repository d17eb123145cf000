#pragma once

#include "failure.h"

#include <QString>

/// brenvik-dictionary --lookup|--suggest WORD [--direction en-id|id-en] [--dictionary FILE]
struct LookupRequest
{
    QString word;
    /// "en-id" or "id-en": which dictionary, and so the language of its head words.
    QString direction = QStringLiteral("en-id");
    /// The dictionary file; empty for the one the window would open.
    QString dictionary;
};

/// Prints the head word the word reaches (itself, else its first base form,
/// else its first spelling suggestion) and then its meaning as the window
/// shows it; how it got there goes to stderr. A word that reaches nothing is
/// a Failure, as is a dictionary that cannot be read.
Result<> RunLookupCommand(const LookupRequest &request);

/// Prints up to ten head words for the word, one a line, best first: its base
/// forms, then its spelling suggestions. None for a head word itself.
Result<> RunSuggestCommand(const LookupRequest &request);
