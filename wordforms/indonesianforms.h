#pragma once

#include "baseform.h"

/// The head words an Indonesian word is built on, best first, each once and
/// never the word itself: its affixes (particles, possessives, suffixes,
/// prefixes and confixes, with the sound changes after meN- and peN-) and its
/// reduplication taken off, checking isHeadWord after every step. word is in
/// lower case, without spaces or punctuation around it.
QList<BaseForm> IndonesianBaseForms(QStringView word, const IsHeadWord &isHeadWord);
