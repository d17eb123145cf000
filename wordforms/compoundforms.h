#pragma once

#include "wordforms/baseform.h"
#include "wordforms/wordfinder.h"

#include <functional>

/// The head words of a piece of a compound, as found for a word of its own:
/// itself when it is one, else its base forms.
using PieceForms = std::function<QList<BaseForm>(QStringView piece)>;

/// The head words a compound is built on, for a word no other reading
/// reaches, best first, each once: a hyphenated word written with a space or
/// as one ("free-kicks" → free kick, "co-operate" → cooperate), the word
/// after a prefix ("non-oil" → oil), then each piece in turn up to one of
/// fewer than three letters ("late-stage" → late, stage; "Ki-moon" →
/// nothing); and the word after a prefix Indonesian writes solid
/// ("pascapanen" → panen), only in Indonesian, where English has "antibody".
/// parts shows the pieces: "non- · oil". word is in lower case, without
/// spaces or punctuation around it.
QList<BaseForm> CompoundBaseForms(QStringView word, Language language, const PieceForms &formsOf);
