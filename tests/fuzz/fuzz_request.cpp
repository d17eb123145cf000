// libFuzzer target: arbitrary bytes as a hand-over request and as the word
// handed over (see CheckRequest).

#include "fuzztarget.h"
#include "requestcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckRequest(FuzzInput(data, size)));
    return 0;
}
