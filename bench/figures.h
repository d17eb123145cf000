#pragma once

#include "samples.h"
#include "synthetic.h"

#include <QString>

class frmMain;

// How often each figure is taken at one dictionary size.
struct Repeats
{
    // Timed loads, and as many timed store reads; a multiple of five.
    int loads;
    int keyWords;
    int changeCycles;
    int writes;
    int peakMemoryRuns;
};

// The figures at one dictionary size.
struct SizeFigures
{
    qsizetype entries = 0;
    qsizetype fileBytes = 0;
    Samples load;
    Samples floorRead;
    Samples key;
    Samples keyPaint;
    qsizetype keyMisses = 0;
    Samples insert;
    Samples remove;
    Samples replace;
    Samples floorWrite;
    Samples peakMemory;
    // The peak once the same file is loaded a second time; no target.
    Samples peakMemoryReload;
};

/// Why the figures were given up: the window or the store did not do what is
/// measured, so its times would mean nothing.
struct BenchFailure
{
    QString reason;
};

/// Takes every figure for dictionary, written to path, in window; the
/// peak memory comes from fresh copies of this program (see PeakMemoryChild).
/// Throws BenchFailure.
SizeFigures MeasureSize(frmMain &window, const SyntheticDictionary &dictionary, const QString &path,
                        const Repeats &repeats);

/// In a fresh process: opens the window on path and prints the peak resident
/// memory in kB after the load, then after loading path again. Returns the
/// exit code; throws BenchFailure.
int PeakMemoryChild(const QString &path);
