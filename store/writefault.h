#pragma once

// A seam in the store's file writing for tests: inert until armed.

/// Makes the nth write, flush or commit of the store's file writing from now
/// on fail as a full disk would; 0 disarms.
void FailNthWriteStep(int n);

/// Counts one write, flush or commit; true when it is the one armed to fail.
bool WriteStepFails();
