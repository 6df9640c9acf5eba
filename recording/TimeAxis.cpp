/*
 * Builds equally spaced axis values: a millisecond step from a rate, one value, or a filled array.
 */
#include "TimeAxis.h"

namespace TimeAxis {

double stepMs(double rateHz)
{
    // A rate of 0 or less gives step 0; 500 Hz gives 2 ms.
    return rateHz > 0.0 ? 1000.0 / rateHz : 0.0;
}

double at(double start, double step, int index)
{
    return start + index * step;
}

void fill(double *x, int count, double start, double step)
{
    if (!x)
        return;
    for (int j = 0; j < count; ++j)
        x[j] = at(start, step, j);
}

std::vector<double> values(int count, double start, double step)
{
    std::vector<double> x(static_cast<std::size_t>(count > 0 ? count : 0));
    fill(x.data(), count, start, step);
    return x;
}

} // namespace TimeAxis
