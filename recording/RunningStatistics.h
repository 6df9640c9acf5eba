#pragma once

#include "TDeviceStatisticsData.h"

#include <cmath>

// The statistics of a series taken chunk by chunk, in sample order, with
// the same rules and the same sums as computeSeriesStatistics: the first
// occurrence of an extreme wins, a tie of |max| and |min| goes to the maximum.
class RunningStatistics
{
public:
    void add(const double *y, const double *x, int from, int to)
    {
        if (!y || from >= to)
            return;
        if (!m_started) {
            m_max = m_min = y[from];
            m_maxX = m_minX = xAt(x, from);
            m_started = true;
        }
        for (int i = from; i < to; ++i) {
            const double v = y[i];
            if (v > m_max) {
                m_max = v;
                m_maxX = xAt(x, i);
            } else if (v < m_min) {
                m_min = v;
                m_minX = xAt(x, i);
            }
            m_sumSquares += v * v;
        }
    }

    // With no samples the record keeps its values.
    void store(TDeviceStatisticsData *record, int count) const
    {
        if (!m_started || count < 1)
            return;
        record->maximum = m_max;
        record->maximumX = m_maxX;
        record->minimum = m_min;
        record->minimumX = m_minX;
        const bool minimumWins = std::fabs(m_min) > std::fabs(m_max);
        record->peak = minimumWins ? std::fabs(m_min) : std::fabs(m_max);
        record->peakX = minimumWins ? m_minX : m_maxX;
        record->rms = std::sqrt(m_sumSquares / count);
    }

private:
    static double xAt(const double *x, int i) { return x ? x[i] : double(i); }

    bool m_started = false;
    double m_max = 0.0, m_min = 0.0, m_maxX = 0.0, m_minX = 0.0, m_sumSquares = 0.0;
};
