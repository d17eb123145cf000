// libFuzzer target: arbitrary bytes as a direction's history of look-ups
// (see CheckHistoryFile).

#include "fuzztarget.h"
#include "statecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckHistoryFile(FuzzFolder("fuzz-history").path(), FuzzInput(data, size)));
    return 0;
}
