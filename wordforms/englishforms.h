#pragma once

#include "wordforms/baseform.h"

class IrregularForms;

/// The head words an English word is built on, best first, each once and
/// never the word itself: its irregular base forms, then the regular
/// inflections taken off (-s, -es, -ies, -ed, -ing, -er, -est, -ly, with
/// doubled consonants and dropped e), checking isHeadWord for each. A
/// possessive ('s, s') is taken off first. word is in lower case, without
/// spaces or punctuation around it.
QList<BaseForm> EnglishBaseForms(QStringView word, const IrregularForms &irregular, const IsHeadWord &isHeadWord);
