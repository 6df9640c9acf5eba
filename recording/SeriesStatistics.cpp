#include "SeriesStatistics.h"

#include "TDeviceStatisticsData.h"

#include <cmath>

void computeSeriesStatistics(const double *y, const double *x, int n, TDeviceStatisticsData *stats)
{
    if (!stats || !y || n < 1)
        return;
    auto xAt = [x](int i) { return x ? x[i] : double(i); };

    double maxV = y[0], minV = y[0];
    double maxX = xAt(0), minX = xAt(0);
    double sumSquares = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = y[i];
        if (v > maxV) {
            maxV = v;
            maxX = xAt(i);
        } else if (v < minV) {
            minV = v;
            minX = xAt(i);
        }
        sumSquares += v * v;
    }
    stats->maximum = maxV;
    stats->maximumX = maxX;
    stats->minimum = minV;
    stats->minimumX = minX;
    if (std::fabs(minV) > std::fabs(maxV)) {
        stats->peak = std::fabs(minV);
        stats->peakX = minX;
    } else {
        stats->peak = std::fabs(maxV);
        stats->peakX = maxX;
    }
    stats->rms = std::sqrt(sumSquares / n);
}
