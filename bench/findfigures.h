#pragma once

#include "samples.h"
#include "synthetic.h"

// The figures of the find in meanings dialog at one dictionary size.
struct FindFigures
{
    // Making the dialog: the table's text folded once.
    Samples open;
    // One keystroke until its first results are shown, for queries that
    // match few entries (most keystrokes search the whole table) and many.
    Samples fewKeys;
    Samples manyKeys;
};

/// Makes find dialogs over the table of dictionary, offscreen, and types
/// queries into them a character at a time; each keystroke is timed until its
/// first results are painted, and between keystrokes the search runs to its
/// end untimed. Throws BenchFailure when a query finds a count of entries it
/// should not, or a search never ends.
FindFigures MeasureFind(const SyntheticDictionary &dictionary);
