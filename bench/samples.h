#pragma once

#include <QElapsedTimer>

#include <vector>

// Repeated measurements of one figure.
struct Samples
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const;
    /// Nearest rank: with fewer than a hundred values this is the largest.
    double p99() const;
    double max() const;
};

/// Milliseconds since timer started, to the nanosecond.
inline double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}
