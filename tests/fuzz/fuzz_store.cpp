// libFuzzer target: arbitrary bytes as a dictionary file, read and rewritten
// by the store (see CheckRoundTrip).

#include "fuzztarget.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(
        CheckRoundTrip(FuzzFolder("fuzz-store").filePath(QStringLiteral("en-id.kvx")), FuzzInput(data, size)));
    return 0;
}
