// libFuzzer target: arbitrary bytes as a dictionary file the export reads
// and writes out (see CheckKvxExport).

#include "exportcheck.h"
#include "fuzztarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckKvxExport(FuzzFolder("fuzz-kvxexport").path(), FuzzInput(data, size)));
    return 0;
}
