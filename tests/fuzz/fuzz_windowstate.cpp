// libFuzzer target: arbitrary bytes as the window's state file (see
// CheckWindowStateFile).

#include "fuzztarget.h"
#include "statecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckWindowStateFile(FuzzFolder("fuzz-windowstate").path(), FuzzInput(data, size)));
    return 0;
}
