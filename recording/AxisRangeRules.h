#pragma once

#include <QVector>

class DataProviderAbstract;

// The axis ranges that the range command gives each plot: X from the first
// series of the plot's provider (or a range the user typed), Y by one of the
// range dialog's modes, widened on both sides by five hundredths of the span.
class AxisRangeRules
{
public:
    // The modes in the order of the range dialog's "yType" entries.
    enum YMode { MaxChannelValue = 0, FixedRange = 1, AutoRange = 2 };

    struct Range
    {
        double min = 0.0;
        double max = 0.0;
    };

    // Five hundredths of the span, written as the product the plots have
    // always used, so that the bounds match earlier pictures to the last bit.
    static constexpr double kMargin = 0.09999999999999998 * 0.5;

    // First and last x value of the provider's first series; 0 to 0 when
    // there is no provider, no series or no sample.
    static Range dataXRange(DataProviderAbstract *provider);

    // The Y range of the plot fed by `provider`. `typedLow`/`typedHigh` are
    // the bounds typed into the dialog (either order); `viewProviders` are
    // all providers of the view, for the auto range. A provider without a
    // computed statistics record counts as missing.
    static Range yRange(int mode, DataProviderAbstract *provider, double typedLow, double typedHigh,
        const QVector<DataProviderAbstract *> *viewProviders);

private:
    static Range widened(double low, double high);
    static bool extremesOf(DataProviderAbstract *provider, double *low, double *high);
    static Range autoRange(const QVector<DataProviderAbstract *> *viewProviders);
};
