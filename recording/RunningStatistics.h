#pragma once

#include "TDeviceStatisticsData.h"

#include <cmath>

// The one computation of a series' extremes, peak and RMS, taken chunk by
// chunk in sample order (computeSeriesStatistics runs it on a whole series):
// the first occurrence of an extreme wins, a tie of |max| and |min| goes to
// the maximum.
class RunningStatistics
{
public:
    void add(const double *y, const double *x, int from, int to)
    {
        if (!y || from >= to)
            return;
        if (!started) {
            max = min = y[from];
            maxX = minX = xAt(x, from);
            started = true;
        }
        for (int i = from; i < to; ++i) {
            const double v = y[i];
            if (v > max) {
                max = v;
                maxX = xAt(x, i);
            } else if (v < min) {
                min = v;
                minX = xAt(x, i);
            }
            sumSquares += v * v;
        }
    }

    // With no samples the record keeps its values.
    void store(TDeviceStatisticsData *record, int count) const
    {
        if (!started || count < 1)
            return;
        record->maximum = max;
        record->maximumX = maxX;
        record->minimum = min;
        record->minimumX = minX;
        const bool minimumWins = std::fabs(min) > std::fabs(max);
        record->peak = minimumWins ? std::fabs(min) : std::fabs(max);
        record->peakX = minimumWins ? minX : maxX;
        record->rms = std::sqrt(sumSquares / count);
    }

private:
    static double xAt(const double *x, int i) { return x ? x[i] : double(i); }

    bool started = false;
    double max = 0.0, min = 0.0, maxX = 0.0, minX = 0.0, sumSquares = 0.0;
};
