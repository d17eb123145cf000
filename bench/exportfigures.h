#pragma once

#include "samples.h"
#include "synthetic.h"

#include <QString>

// The export figure: the real program, exec'd with `--export FILE --to
// stardict OUTPUT`, from exec to its exit, and the floors of the same work:
// compressing the same meanings at the same level, and writing the same
// files durably.
struct ExportFigures
{
    qsizetype entries = 0;
    qsizetype outputBytes = 0; // of all the files written
    Samples exportStarDict;
    Samples floorDeflate;
    Samples floorWrite;
};

/// Writes dictionary as a .kvx inside workFolder and exports it runs times,
/// checking the files written and the summary printed. Throws BenchFailure.
ExportFigures MeasureExport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs);
