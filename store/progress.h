#pragma once

#include <QtGlobal>

#include <functional>

/// Called now and then by a long step with the work done out of the total;
/// answering false cancels the step, which then fails as Cancelled.
using Progress = std::function<bool(qint64 done, qint64 total)>;
