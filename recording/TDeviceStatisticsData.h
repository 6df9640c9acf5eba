#pragma once

// Statistics of one curve series: extremes with their x, the larger magnitude
// of the two ("peak") and the RMS.
class TDeviceStatisticsData
{
public:
    virtual ~TDeviceStatisticsData() = default;

    double maximum = 0.0;
    double maximumX = 0.0;
    double minimum = 0.0;
    double minimumX = 0.0;
    double peak = 0.0;
    double peakX = 0.0;
    double rms = 0.0;
};
