#pragma once

#include "dictdimportfigures.h"
#include "exportfigures.h"
#include "figures.h"
#include "importfigures.h"
#include "lookupfigures.h"
#include "startup.h"

#include <vector>

// Everything one run measured.
struct BenchFigures
{
    std::vector<SizeFigures> sizes;
    // With the largest dictionary, and with an empty one.
    StartupFigures startup;
    Samples peakMemoryEmpty;
    // Of the largest dictionary, from StarDict and from dictd.
    ImportFigures import;
    DictdImportFigures dictdImport;
    // Of the largest dictionary, to StarDict.
    ExportFigures exported;
    // --lookup as a process on the largest dictionary.
    LookupFigures lookup;
    // From the start of a second program to its word's entry selected in the
    // window already running.
    Samples handoff;
};

/// The figures as a table for people, then one `name value unit` line each.
void PrintFigures(const BenchFigures &figures);

/// PASS or MISS for each target the figures are held to; true when all pass.
bool PrintTargets(const BenchFigures &figures);
