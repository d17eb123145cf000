#include "app/exitcode.h"

#include <cstdio>

int ExitCode(const Failure &failure)
{
    switch (failure.outcome) {
    case Failure::Outcome::BadInput:
    case Failure::Outcome::Cancelled:
        return 2;
    case Failure::Outcome::Failed:
    case Failure::Outcome::ChangedElsewhere:
    case Failure::Outcome::Outdated:
        return 1;
    }
    return 1;
}

int ExitCode(const Result<> &outcome)
{
    return outcome ? 0 : ExitCode(outcome.error());
}

int ReportedExitCode(const Result<> &outcome)
{
    if (!outcome)
        std::fprintf(stderr, "brenvik-dictionary: %s\n", qPrintable(outcome.error().describe()));
    return ExitCode(outcome);
}
