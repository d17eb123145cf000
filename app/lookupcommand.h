#pragma once

#include "store/failure.h"

#include <QString>

class LookUpService;
class OrderedFiles;

/// brenvik-dictionary --lookup|--suggest WORD [--direction en-id|id-en] [--dictionary FILE]
struct LookupRequest
{
    QString word;
    /// "en-id" or "id-en": which dictionary, and so the language of its head
    /// words; empty for en-id, where a look-up also searches id-en.
    QString direction;
    /// The dictionary file; empty for the one the window would open.
    QString dictionary;
};

/// What a look-up prints: the head word and its meaning, and how it was
/// reached.
struct LookupAnswer
{
    QString printed;
    QString how;
    /// Whether the dictionaries were searched where they lie, not read whole.
    bool seeked = false;
};

/// What RunLookupCommand prints for the request, or why it prints nothing.
/// The dictionaries that ordered knows in the program's order are searched
/// where they lie; the others are read whole, and noted in ordered when
/// found in order. Without ordered, every dictionary is read whole.
Result<LookupAnswer> AnswerLookup(const LookupRequest &request, LookUpService &service, OrderedFiles *ordered);

/// Prints the head word the word reaches, by the rule the window follows, and
/// then its meaning as the window shows it; how and in which direction it got
/// there goes to stderr. Without a direction or a file named, both
/// directions are searched. A word that reaches nothing, a word of its
/// language not in the dictionary among them, is a Failure, as is a
/// dictionary that cannot be read.
Result<> RunLookupCommand(const LookupRequest &request);

/// Prints up to ten head words for the word, one a line, best first: its base
/// forms, then, for a word of neither language, its spelling suggestions.
/// None for a head word itself.
Result<> RunSuggestCommand(const LookupRequest &request);
