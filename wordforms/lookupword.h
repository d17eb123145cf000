#pragma once

#include "wordfinder.h"

#include <QStringView>

class IrregularForms;
class LineTable;

/// The entry a word reaches and how it got there.
struct LookedUp
{
    enum class How { Nothing, HeadWord, BaseForm, Spelling };

    How how = How::Nothing;
    /// The head word reached; its position is -1 when nothing was.
    Offer reached;
};

/// The entry a word as it stands in a text leads to: the head word equal to
/// it, else its first base form, else its first spelling suggestion.
LookedUp LookUpWord(const LineTable &table, Language language, QStringView text, const IrregularForms &irregular);

/// The first whitespace-separated piece of a text, its punctuation trimmed as
/// TextWord trims it: what a look-up of a selected text looks for.
QString FirstWord(QStringView text);
