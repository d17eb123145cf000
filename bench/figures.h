#pragma once

#include "benchfailure.h"
#include "findfigures.h"
#include "samples.h"
#include "synthetic.h"

#include <QString>

class frmMain;

// How often each figure is taken at one dictionary size.
struct Repeats
{
    // Timed loads, and as many of each read floor; a multiple of five.
    int loads;
    int keyWords;
    // Misspelt words typed, each timed until its suggestions show.
    int suggestWords;
    // Each cycle is an insert, a replace and a remove, and three write floors.
    int changeCycles;
    int peakMemoryRuns;
};

// The figures at one dictionary size.
struct SizeFigures
{
    qsizetype entries = 0;
    qsizetype fileBytes = 0;
    Samples load;
    Samples floorRaw;
    Samples floorSplit;
    Samples key;
    qsizetype keyMisses = 0;
    Samples suggest;
    Samples insert;
    Samples remove;
    Samples replace;
    Samples floorWrite;
    Samples peakMemory;
    Samples peakMemoryChange;
    // Resident, not peak, after three undoable imports.
    Samples memoryImports;
    FindFigures find;
};

/// Takes every figure for dictionary, written to path, in window, and those
/// of a find dialog over it; the peak memory comes from fresh copies of this
/// program (see PeakMemoryChild).
/// Throws BenchFailure.
SizeFigures MeasureSize(frmMain &window, const SyntheticDictionary &dictionary, const QString &path,
                        const Repeats &repeats);

/// The peak resident memory in MB of fresh copies of this program on an empty
/// dictionary at path, one a run.
Samples MeasureEmptyPeakMemory(const QString &path, int runs);

/// In a fresh process: opens the window on path and prints the peak resident
/// memory in kB after the load, then after one change (which a second change
/// undoes), then the memory it holds after three undoable imports of 100 new
/// entries each (which are undone). Returns the exit code; throws BenchFailure.
int PeakMemoryChild(const QString &path);
