#pragma once

#include "synthetic.h"

#include <QString>

/// Writes dictionary as a dictd source as FreeDict's are made: indexPath in
/// the order of its head words, each with its record's place in base64, and
/// beside it the records, in an order of their own, as dictzip packs them
/// (.dict.dz). A record is a head line (the head word, capitalised at times,
/// its pronunciation and part of speech), numbered senses whose translations
/// hold a wiki link, and their definitions; one head word in ten has a
/// second record. Words and meanings in UTF-8. Throws BenchFailure.
void WriteDictd(const SyntheticDictionary &dictionary, const QString &indexPath);
