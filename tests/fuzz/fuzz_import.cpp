// libFuzzer target: arbitrary bytes as the files of a dictd or StarDict
// source, prepared for import (see CheckPreparedImport).

#include "fuzztarget.h"
#include "importcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StopOnProblem(CheckPreparedImport(FuzzFolder("fuzz-import").path(), FuzzInput(data, size)));
    return 0;
}
