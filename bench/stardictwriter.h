#pragma once

#include "synthetic.h"

#include <QString>

/// Writes dictionary as a StarDict dictionary: ifoPath (version 3.0.0, one
/// plain-text field an article), and beside it the .idx, in StarDict's order
/// with 32-bit offsets, and the plain .dict; words and meanings in UTF-8.
/// Throws BenchFailure.
void WriteStarDict(const SyntheticDictionary &dictionary, const QString &ifoPath);
