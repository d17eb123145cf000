#include "app/exitcode.h"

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
