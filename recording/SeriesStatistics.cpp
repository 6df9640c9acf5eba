#include "SeriesStatistics.h"

#include "RunningStatistics.h"

void computeSeriesStatistics(const double *y, const double *x, int n, TDeviceStatisticsData *stats)
{
    if (!stats)
        return;
    // A whole series is one chunk of the running computation, so the two
    // cannot drift apart.
    RunningStatistics running;
    running.add(y, x, 0, n);
    running.store(stats, n);
}
