#pragma once

#include <cstddef>
#include <vector>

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
    static void valueRange(const double *y, int from, int to, double &lowest, double &highest);
    static void scan(const double *y, int from, int to, Extremes &extremes);
    static void join(Extremes &extremes, const Extremes &later);

    int baseBucketShift;
    int levelStepShift;
    int pointCount = 0;
    std::vector<Level> levels; // levels[0] is the finest summarised level
};
