#pragma once

// A seam in the store's file writing for tests: a fault a test arms and hands
// to the file it writes through.
struct WriteFault
{
    // The write, flush or commit that fails as a full disk would: the nth
    // from when it was armed; 0 fails none.
    int stepsUntilFailure = 0;

    /// Counts one write, flush or commit; true when it is the one armed to fail.
    bool stepFails() { return stepsUntilFailure > 0 && --stepsUntilFailure == 0; }
};
