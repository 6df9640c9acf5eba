#pragma once

#include "DataProviderAbstract.h"

class FftConfig;

// Amplitude or dB spectrum of the first series of its source provider.
class FftProvider : public DataProviderAbstract
{
public:
    void setXValues(double *x, int seriesIndex) override;
    int compute() override;

    void setConfig(FftConfig *config) { fftConfig = config; }
    FftConfig *config() const { return fftConfig; }
    double *frequencies() const { return frequencyAxis; }

private:
    FftConfig *fftConfig = nullptr;
    double *frequencyAxis = nullptr;
};
