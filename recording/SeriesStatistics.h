#pragma once

class TDeviceStatisticsData;

// Fills `stats` from n samples y with their x values (the sample indices
// without x), for the providers and the instrument drivers alike; the
// conversion, which sees a series chunk by chunk, uses RunningStatistics,
// which this computation runs on.
// The first occurrence of an extreme wins; a tie between |max| and |min| goes
// to the maximum. With no samples (or no y) the record keeps its values.
void computeSeriesStatistics(const double *y, const double *x, int n, TDeviceStatisticsData *stats);
