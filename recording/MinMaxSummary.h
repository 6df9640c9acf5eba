#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The minima and maxima of a series of values over blocks of 2^k samples,
// at a few block sizes, so that the extremes of any index range are found
// by reading O(log n) block values and a few samples at its two ends
// instead of every sample. Built once over the samples (a few percent of
// their memory); after an in-place rewrite only the blocks of the written
// range are recomputed. NaN values are never an extreme of a block.
class MinMaxSummary
{
public:
    // Running extremes of a scan, with the index of the first occurrence of each.
    struct Extremes
    {
        double min = 0.0;
        double max = 0.0;
        int minIndex = 0;
        int maxIndex = 0;
    };

    // Blocks of the finest level hold 2^baseShift samples; each coarser
    // level joins 2^levelShift blocks of the level below.
    explicit MinMaxSummary(int baseShift = 6, int levelShift = 3);

    // Summarises y[0 .. n - 1]. False (and an empty summary) when the
    // memory for it cannot be had.
    bool build(const double *y, int n);
    // Recomputes the blocks that hold y[first .. last] after they were rewritten.
    void update(const double *y, int first, int last);
    void clear();

    int size() const { return pointCount; }
    // Samples in a block of the finest level.
    int baseBlock() const { return 1 << baseBucketShift; }
    std::size_t memoryBytes() const;

    // Continues a sequential scan over y[from .. to] (the summarised
    // values): a sample replaces the running minimum when it is strictly
    // smaller, else the maximum when strictly larger, so ties keep the
    // earlier sample and a NaN never replaces anything. The result equals
    // the sample-by-sample scan exactly.
    void extend(const double *y, int from, int to, Extremes &extremes) const;

    // Asks the memory for y[first .. last] ahead of reading it.
    static void prefetchSamples(const double *y, int first, int last);

    // Smallest and largest non-NaN value of y[from .. to]; +inf and -inf
    // when there is none. Without branches, so a part costs a few cycles a
    // sample; inline because the plot calls it for every few samples.
    static void valueRange(const double *y, int from, int to, double &lowest, double &highest)
    {
        const double infinity = std::numeric_limits<double>::infinity();
        int k = from;
#ifdef __SSE2__
        // minpd(v, m) is "v < m ? v : m" per lane, so a NaN v is never taken.
        __m128d lo01 = _mm_set1_pd(infinity), lo23 = lo01;
        __m128d hi01 = _mm_set1_pd(-infinity), hi23 = hi01;
        for (; k + 3 <= to; k += 4) {
            const __m128d v01 = _mm_loadu_pd(y + k);
            const __m128d v23 = _mm_loadu_pd(y + k + 2);
            lo01 = _mm_min_pd(v01, lo01);
            lo23 = _mm_min_pd(v23, lo23);
            hi01 = _mm_max_pd(v01, hi01);
            hi23 = _mm_max_pd(v23, hi23);
        }
        double lo[4], hi[4];
        _mm_storeu_pd(lo, lo01);
        _mm_storeu_pd(lo + 2, lo23);
        _mm_storeu_pd(hi, hi01);
        _mm_storeu_pd(hi + 2, hi23);
#else
        double lo[4] = { infinity, infinity, infinity, infinity };
        double hi[4] = { -infinity, -infinity, -infinity, -infinity };
#endif
        // "v < m ? v : m": a NaN value is never taken.
        for (; k <= to; ++k) {
            lo[0] = y[k] < lo[0] ? y[k] : lo[0];
            hi[0] = y[k] > hi[0] ? y[k] : hi[0];
        }
        lowest = std::min({ lo[0], lo[1], lo[2], lo[3] });
        highest = std::max({ hi[0], hi[1], hi[2], hi[3] });
    }

private:
    // Extremes of one block with the index of their first occurrence, so a
    // scan never has to look inside a block it takes whole.
    struct Block
    {
        double min;
        double max;
        int minIndex;
        int maxIndex;
    };
    struct Level
    {
        int shift = 0; // log2 of the block size in samples
        std::vector<Block> blocks; // whole blocks only
    };

    void computeBlocks(const double *y, std::size_t level, int firstBlock, int lastBlock);
    int coarsestLevelAt(int k, int to) const;
    Extremes wholeBlocks(int first, int end) const;
    Extremes partOfBlock(const double *y, int first, int last, const Extremes &before, const Extremes &after) const;
    static void scan(const double *y, int from, int to, Extremes &extremes);
    static void join(Extremes &extremes, const Extremes &later);

    int baseBucketShift;
    int levelStepShift;
    int pointCount = 0;
    std::vector<Level> levels; // levels[0] is the finest summarised level
};
