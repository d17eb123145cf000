#include "writefault.h"

#include <QtGlobal>

namespace {

int StepsUntilFailure = 0;

} // namespace

void FailNthWriteStep(int n)
{
    StepsUntilFailure = qMax(n, 0);
}

bool WriteStepFails()
{
    return StepsUntilFailure > 0 && --StepsUntilFailure == 0;
}
