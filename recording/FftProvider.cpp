/*
 * Computes the spectrum of the first source series with a full complex FFTW transform. Bins 0 to
 * n/2 - 1 go into the first produced series, either as |X|/n or as that value in dB, over a
 * frequency array supplied from outside.
 */
#include "FftProvider.h"

#include "FftConfig.h"
#include "Fftw.h"
#include "dataSeries.h"

#include <cmath>

void FftProvider::setXValues(double *x, int)
{
    // One frequency array serves every series, whatever the index.
    frequencyAxis = x;
}

int FftProvider::compute()
{
    dataSeries *source = firstSourceSeries();
    if (!source)
        return -1;
    const int n = source->count();
    const double *s = source->yValues();
    const QString sourceUnit = sourceList->first()->yUnit();

    // Sizes and units are set before any early return, so an empty source still gets n / 2 bins; n
    // = 1 gives none.
    setSize(n / 2, sourceSeriesCount());
    for (dataSeries *series : qAsConst(producedSeries))
        series->setXValues(frequencyAxis);

    const bool amplitude = fftConfig && fftConfig->mode == 1;
    setYUnit(amplitude ? sourceUnit : QStringLiteral("dB") + sourceUnit);
    if (n < 1 || !s || producedSeries.isEmpty())
        return 0;

    FftwBuffer in(n), out(n);
    if (!in.isValid() || !out.isValid())
        return -1;
    FftwPlan plan(n, in.data(), out.data(), FFTW_FORWARD);
    if (!plan.isValid())
        return -1;
    for (int k = 0; k < n; ++k) {
        in.data()[k][0] = s[k];
        in.data()[k][1] = 0.0;
    }
    plan.execute();

    double *y = producedSeries[0]->yValues();
    for (int k = 0; k < n / 2; ++k) {
        // Example: n = 1000 fills bins 0 to 499, each magnitude divided by 1000.
        const double magnitude = std::hypot(out.data()[k][0], out.data()[k][1]) / n;
        y[k] = amplitude ? magnitude : 20.0 * std::log10(magnitude);
    }
    updateStatistics();
    return 0;
}
