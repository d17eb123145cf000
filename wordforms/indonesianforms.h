#pragma once

#include "wordforms/baseform.h"

/// The head words an Indonesian word is built on, best first, each once and
/// never the word itself: its affixes (particles, possessives, suffixes,
/// prefixes and confixes, with the sound changes after meN- and peN-) and its
/// reduplication taken off, checking isHeadWord after every step. word is in
/// lower case, without spaces or punctuation around it.
///
/// Best first means fewest affixes taken off first, a confix (ke-…-an,
/// peN-…-an, per-…-an, ber-…-an, se-…-nya) counting as one, so a closer
/// derived form comes before its root; on a tie a confix first, then the
/// reading with more suffixes taken off ("berikan": beri, then ikan).
///
/// BaseForm::parts joins with " · " the prefixes as the word spells them,
/// each with a hyphen after it, outermost first; the head word; "(ulang)"
/// where a repetition was taken off; then the suffixes, each with a hyphen
/// before it, innermost first: "mem- · per- · main · -kan · -nya",
/// "ber- · hati · (ulang)", "anak · (ulang) · -nya". A head word that keeps
/// its repetition shows it as it is: "kupu-kupu · -nya".
QList<BaseForm> IndonesianBaseForms(QStringView word, const IsHeadWord &isHeadWord);
