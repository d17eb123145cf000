// libFuzzer target: arbitrary bytes as a direction's words kept to learn
// (see CheckKeptWordsFile).

#include "fuzztarget.h"
#include "statecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckKeptWordsFile(FuzzFolder("fuzz-keptwords").path(), FuzzInput(data, size)));
    return 0;
}
