#pragma once

#include "samples.h"

#include <QString>

/// Times words hand-overs: a window in this process serves look-ups as the
/// program's does, and the real program, started with each word and a
/// runtime folder inside workFolder, hands it over; each time runs from the
/// start to the entry selected in the window. Throws BenchFailure.
Samples MeasureHandoff(const QString &workFolder, int words);
