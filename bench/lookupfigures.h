#pragma once

#include "samples.h"
#include "synthetic.h"

// --lookup of one word as an editor's plug-in runs it, a process each time,
// against the system's `look` finding the same word in the same file, and
// against a bare start of the program.
struct LookupFigures
{
    qsizetype entries = 0;
    Samples lookup;
    Samples floorLook;
    Samples floorStart;
};

/// runs of each, taken in turns, over the dictionary written in workFolder,
/// after a first look-up that reads it whole.
/// Throws BenchFailure when one fails or prints nothing.
LookupFigures MeasureLookupCli(const SyntheticDictionary &dictionary, const QString &workFolder, int runs);
