#pragma once

#include "samples.h"
#include "synthetic.h"

#include <QString>

// The import figure: the real program, exec'd with `--import SOURCE --into
// FILE`, from exec to its exit, and the floors of the file it wrote.
struct ImportFigures
{
    qsizetype entries = 0;
    qsizetype resultBytes = 0;
    Samples import;
    // Of the imported file's bytes, taken between the imports.
    Samples floorSplit;
    Samples floorWrite;
};

/// Writes dictionary as a StarDict source inside workFolder and imports it
/// runs times, each into a new empty .kvx, checking the file written and the
/// summary printed. Throws BenchFailure.
ImportFigures MeasureImport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs);
