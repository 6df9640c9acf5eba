#pragma once

// Sample access for the per-pixel-column reduction (internal to it). Both
// kinds answer the same questions: the range of samples to draw and, for a
// column opened at one sample, where it ends and what its extremes are.
// SeriesSamples walks any Qwt series one sample at a time; ArraySamples
// works on plain x/y arrays with ascending x, finds boundaries by search and
// scans only the y values, which gives the same result much faster.

#include <MinMaxSummary.h>

#include <QPointF>
#include <QtGlobal>
#include <qwt_series_data.h>

#include <algorithm>

namespace PixelColumns {

// Index range [start, end] to draw: the samples inside the x scale range
// plus one neighbour on each side.
struct SampleRange
{
    int start = 0;
    int end = 0;
    int count() const { return end - start + 1; }
};

inline SampleRange rangeFromScan(int firstAtLeastLo, int lastAtMostHi, int n)
{
    SampleRange range;
    range.start = firstAtLeastLo == 0 ? 0 : firstAtLeastLo - 1;
    range.end = lastAtMostHi + 1 >= n ? n - 1 : lastAtMostHi + 1;
    return range;
}

// The samples of one pixel column.
struct Column
{
    double start = 0.0; // x value where the column begins
    double before = 0.0; // x of the sample just before the column
    int first = 0;
    int count = 0;
    double firstX = 0.0;
    double firstY = 0.0;
    double min = 0.0;
    double max = 0.0;
    int minIndex = 0;
    int maxIndex = 0;
};

class SeriesSamples
{
public:
    explicit SeriesSamples(const QwtSeriesData<QPointF> &series)
        : series(series)
        , n(int(series.size()))
    {
    }

    int size() const { return n; }
    double x(int k) const { return series.sample(size_t(k)).x(); }
    double y(int k) const { return series.sample(size_t(k)).y(); }

    SampleRange findRange(double lo, double hi) const
    {
        int i = 0;
        while (i < n && x(i) < lo)
            ++i;
        int j = n - 1;
        while (j >= 1 && x(j) > hi)
            --j; // stops at 0 without examining index 0
        return rangeFromScan(i, j, n);
    }

    // Adds the samples after column.first while x < limit; returns the index
    // of the first sample past the column (end + 1 when there is none).
    int fillColumn(Column &column, int end, double limit) const
    {
        int k = column.first + 1;
        for (; k <= end; ++k) {
            const QPointF sample = series.sample(size_t(k));
            if (!(sample.x() < limit))
                break;
            // Ties keep the earlier sample.
            if (sample.y() < column.min) {
                column.min = sample.y();
                column.minIndex = k;
            } else if (sample.y() > column.max) {
                column.max = sample.y();
                column.maxIndex = k;
            }
        }
        column.count = k - column.first;
        return k;
    }

private:
    const QwtSeriesData<QPointF> &series;
    const int n;
};

class ArraySamples
{
public:
    // summary: of ys[0 .. n - 1], or null to scan every sample of a column.
    ArraySamples(const double *xs, const double *ys, int n, const MinMaxSummary *summary = nullptr)
        : xs(xs)
        , ys(ys)
        , n(n)
        , summary(summary && summary->size() == n ? summary : nullptr)
    {
    }

    int size() const { return n; }
    double x(int k) const { return xs[k]; }
    double y(int k) const { return ys[k]; }

    SampleRange findRange(double lo, double hi) const
    {
        const int i = int(std::lower_bound(xs, xs + n, lo) - xs);
        // Last index from 1 on with x <= hi; 0 when there is none.
        const int j = n <= 1 ? 0 : int(std::upper_bound(xs + 1, xs + n, hi) - xs) - 1;
        const SampleRange range = rangeFromScan(i, j, n);
        if (range.end > range.start)
            spacing = (xs[range.end] - xs[range.start]) / (range.end - range.start);
        return range;
    }

    int fillColumn(Column &column, int end, double limit) const
    {
        const int next = columnEnd(column.first, end, limit);
        column.count = next - column.first;
        // Short columns are read faster sample by sample than through the blocks.
        if (summary && column.count > 4 * summary->baseBlock()) {
            // The next column most likely ends as far on as this one did:
            // ask for the times there while this one is worked out. (Its
            // samples are seldom read at all: the summary mostly answers.)
            const qint64 ahead = qint64(next) + column.count;
            if (ahead < end)
                MinMaxSummary::prefetchSamples(xs, int(ahead) - 1, int(ahead) + 1);
            summarisedExtremes(column, next - 1);
        } else if (column.count > 1)
            findExtremes(column, next - 1);
        return next;
    }

private:
    // First index after `first` whose x is not below limit. The average
    // spacing gives a guess that is exact for evenly spaced samples; a
    // gallop and a binary search from there settle any other case, so a
    // column costs a few reads of x instead of one per sample.
    int columnEnd(int first, int end, double limit) const
    {
        if (first >= end)
            return end + 1;
        qint64 below = first; // x[first] belongs to the column whatever its value
        qint64 above = qint64(end) + 1;
        const int guess = guessedEnd(first, end, limit);
        qint64 step = 1;
        if (xs[guess] < limit) {
            below = guess;
            while (below + step <= end && xs[below + step] < limit) {
                below += step;
                step *= 2;
            }
            above = std::min(below + step, qint64(end) + 1);
        } else {
            above = guess;
            while (above - step > first && !(xs[above - step] < limit)) {
                above -= step;
                step *= 2;
            }
            below = std::max(above - step, qint64(first));
        }
        return int(std::lower_bound(xs + below + 1, xs + above, limit) - xs);
    }

    int guessedEnd(int first, int end, double limit) const
    {
        const double ahead = spacing > 0 ? std::ceil((limit - xs[first]) / spacing) : 1.0;
        if (!(ahead >= 1.0)) // also NaN
            return first + 1;
        if (ahead >= double(end - first))
            return end;
        return first + int(ahead);
    }

    // The same values from the summary: the column's blocks and the few
    // samples at its ends, so a column costs O(log) reads, not one per sample.
    void summarisedExtremes(Column &column, int last) const
    {
        MinMaxSummary::Extremes extremes;
        extremes.min = extremes.max = ys[column.first];
        extremes.minIndex = extremes.maxIndex = column.first;
        summary->extend(ys, column.first + 1, last, extremes);
        column.min = extremes.min;
        column.max = extremes.max;
        column.minIndex = extremes.minIndex;
        column.maxIndex = extremes.maxIndex;
    }

    // The values the sequential rule keeps: the extremes, each at its first
    // occurrence. The column is read in chunks whose extremes are found
    // without branches; a chunk that beats the running extreme is
    // remembered and searched for the first occurrence at the end. A NaN
    // never becomes an extreme unless the column starts with one, as in the
    // sequential rule.
    void findExtremes(Column &column, int last) const
    {
        double minValue = ys[column.first];
        double maxValue = minValue;
        int minChunk = -1;
        int maxChunk = -1;
        for (int chunk = column.first + 1; chunk <= last; chunk += ChunkSize) {
            const int chunkLast = std::min(chunk + ChunkSize - 1, last);
#if defined(__GNUC__)
            // The scan is bound by memory: ask for the samples a few chunks ahead.
            __builtin_prefetch(ys + std::min(chunk + PrefetchDistance, n - 1));
            __builtin_prefetch(ys + std::min(chunk + PrefetchDistance + 8, n - 1));
#endif
            double chunkMin, chunkMax;
            MinMaxSummary::valueRange(ys, chunk, chunkLast, chunkMin, chunkMax);
            if (chunkMin < minValue) {
                minValue = chunkMin;
                minChunk = chunk;
            }
            if (chunkMax > maxValue) {
                maxValue = chunkMax;
                maxChunk = chunk;
            }
        }
        column.minIndex = minChunk < 0 ? column.first : firstIndexOf(minChunk, minValue);
        column.maxIndex = maxChunk < 0 ? column.first : firstIndexOf(maxChunk, maxValue);
        column.min = ys[column.minIndex];
        column.max = ys[column.maxIndex];
    }

    // The chunk holds the value (it is how the chunk was chosen).
    int firstIndexOf(int from, double value) const
    {
        int k = from;
        while (!(ys[k] == value))
            ++k;
        return k;
    }

    enum { ChunkSize = 16, PrefetchDistance = 8 * ChunkSize };
    const double *xs;
    const double *ys;
    const int n;
    const MinMaxSummary *summary;
    mutable double spacing = 0.0;
};

} // namespace PixelColumns
