/*
 * Computes plot axis ranges. dataXRange reads the ends of a provider's first series. yRange picks
 * the Y bounds by the dialog mode, reading each provider's first statistics record through
 * extremesOf, and passes every Y result through widened so it gets the margin on both ends.
 */
#include "AxisRangeRules.h"

#include "DataProviderAbstract.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"

#include <algorithm>

namespace {
// What a plot without data shows: -10 to 10 with its margin.
const double kFallbackLow = -10.0;
const double kFallbackHigh = 10.0;
} // namespace

AxisRangeRules::Range AxisRangeRules::widened(double low, double high)
{
    // With kMargin near 0.05, -10 to 10 has a span of 20 and a margin of about 1, giving about -11
    // to 11; a zero span gets no margin.
    const double margin = kMargin * (high - low);
    return { low - margin, high + margin };
}

bool AxisRangeRules::extremesOf(DataProviderAbstract *provider, double *low, double *high)
{
    if (!provider || provider->statisticsList()->isEmpty())
        return false;
    const TDeviceStatisticsData *statistics = provider->statisticsList()->first();
    if (!statistics)
        return false;
    *low = statistics->minimum;
    *high = statistics->maximum;
    return true;
}

AxisRangeRules::Range AxisRangeRules::dataXRange(DataProviderAbstract *provider)
{
    if (!provider || provider->seriesList()->isEmpty())
        return {};
    const dataSeries *series = provider->seriesList()->first();
    if (!series || series->count() < 1 || !series->xValues())
        return {};
    // The bounds are the ends of the array, not searched, so they are the minimum and maximum only
    // for ascending x.
    return { series->xValues()[0], series->xValues()[series->count() - 1] };
}

AxisRangeRules::Range AxisRangeRules::autoRange(const QVector<DataProviderAbstract *> *viewProviders)
{
    double low = kFallbackLow;
    double high = kFallbackHigh;
    // The fallback holds only until the first provider with statistics; after that the bounds are
    // the union, e.g. 0..3 and -2..1 give -2..3 before widening.
    bool first = true;
    if (viewProviders) {
        for (DataProviderAbstract *provider : *viewProviders) {
            double min = 0.0;
            double max = 0.0;
            if (!extremesOf(provider, &min, &max))
                continue;
            low = first ? min : std::min(low, min);
            high = first ? max : std::max(high, max);
            first = false;
        }
    }
    return widened(low, high);
}

AxisRangeRules::Range AxisRangeRules::yRange(int mode, DataProviderAbstract *provider, double typedLow,
    double typedHigh, const QVector<DataProviderAbstract *> *viewProviders)
{
    switch (mode) {
    case MaxChannelValue: {
        double min = kFallbackLow;
        double max = kFallbackHigh;
        // On failure extremesOf leaves min and max as they are, so the fallback is widened.
        extremesOf(provider, &min, &max);
        return widened(min, max);
    }
    case FixedRange:
        return widened(std::min(typedLow, typedHigh), std::max(typedLow, typedHigh));
    case AutoRange:
        return autoRange(viewProviders);
    default:
        return widened(kFallbackLow, kFallbackHigh);
    }
}
