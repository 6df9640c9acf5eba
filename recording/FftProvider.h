#pragma once

#include "DataProviderAbstract.h"

class FftConfig;

// Amplitude or dB spectrum of the first series of its source provider.
class FftProvider : public DataProviderAbstract
{
public:
    void setXValues(double *x, int seriesIndex) override;
    int compute() override;

    void setConfig(FftConfig *config) { m_config = config; }
    FftConfig *config() const { return m_config; }
    double *frequencies() const { return m_frequencies; }

private:
    FftConfig *m_config = nullptr;
    double *m_frequencies = nullptr;
};
