#pragma once

#include "samples.h"
#include "synthetic.h"

#include <QString>

// The dictd import figure: the real program, exec'd with `--import
// SOURCE.index --into FILE`, from exec to its exit, and the floors of the same
// work: unpacking the source's .dict.dz, and writing the file it wrote.
struct DictdImportFigures
{
    qsizetype entries = 0;
    qsizetype resultBytes = 0;
    Samples import;
    // Taken between the imports.
    Samples floorGunzip;
    Samples floorWrite;
};

/// Writes dictionary as a dictd source inside workFolder (see WriteDictd) and
/// imports it runs times, each into a new empty .kvx, checking the file
/// written and the summary printed. Throws BenchFailure.
DictdImportFigures MeasureDictdImport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs);
