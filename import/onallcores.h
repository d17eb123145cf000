#pragma once

#include <QtGlobal>

#include <functional>

/// Calls work once with each number from 0 up to count, on every core, this
/// thread among them. Between its numbers this thread calls goOn with how
/// many are done; once it answers false, no more are begun and the call
/// returns false.
bool OnAllCores(qsizetype count, const std::function<void(qsizetype)> &work,
                const std::function<bool(qsizetype done)> &goOn);
