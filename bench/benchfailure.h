#pragma once

#include <QString>

/// Why the figures were given up: the program, the window or the system did
/// not do what is measured, so its times would mean nothing.
struct BenchFailure
{
    QString reason;
};
