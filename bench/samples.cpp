#include "samples.h"

#include <algorithm>
#include <cmath>

namespace {

double rank(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = std::ptrdiff_t(std::max(1.0, std::ceil(fraction * double(values.size()))) - 1);
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

} // namespace

double Samples::median() const
{
    return rank(values, 0.5);
}

double Samples::p99() const
{
    return rank(values, 0.99);
}

double Samples::max() const
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
