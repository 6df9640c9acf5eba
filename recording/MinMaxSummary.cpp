#include "MinMaxSummary.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

MinMaxSummary::MinMaxSummary(int baseShift, int levelShift)
    : baseBucketShift(std::max(1, baseShift))
    , levelStepShift(std::max(1, levelShift))
{
}

void MinMaxSummary::clear()
{
    levels.clear();
    pointCount = 0;
}

std::size_t MinMaxSummary::memoryBytes() const
{
    std::size_t bytes = 0;
    for (const Level &level : levels)
        bytes += level.blocks.capacity() * sizeof(Block);
    return bytes;
}

bool MinMaxSummary::build(const double *y, int n)
{
    clear();
    if (!y || n <= 0)
        return true;
    try {
        for (int shift = baseBucketShift; shift < 31 && (n >> shift) >= 1; shift += levelStepShift) {
            Level level;
            level.shift = shift;
            level.blocks.resize(std::size_t(n >> shift));
            levels.push_back(std::move(level));
        }
    } catch (const std::bad_alloc &) {
        clear();
        return false;
    }
    pointCount = n;
    for (std::size_t l = 0; l < levels.size(); ++l)
        computeBlocks(y, l, 0, int(levels[l].blocks.size()) - 1);
    return true;
}

void MinMaxSummary::update(const double *y, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, pointCount - 1);
    if (!y || first > last)
        return;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const int shift = levels[l].shift;
        const int lastBlock = std::min(last >> shift, int(levels[l].blocks.size()) - 1);
        computeBlocks(y, l, first >> shift, lastBlock);
    }
}

void MinMaxSummary::computeBlocks(const double *y, std::size_t l, int firstBlock, int lastBlock)
{
    Level &level = levels[l];
    for (int b = firstBlock; b <= lastBlock; ++b) {
        const int start = b << level.shift;
        Block block { kInfinity, -kInfinity, start, start };
        // Strict comparisons: the first occurrence of each extreme is kept,
        // and a NaN is never taken.
        if (l == 0) {
            const int end = start + (1 << level.shift);
            for (int k = start; k < end; ++k) {
                if (y[k] < block.min) {
                    block.min = y[k];
                    block.minIndex = k;
                }
                if (y[k] > block.max) {
                    block.max = y[k];
                    block.maxIndex = k;
                }
            }
        } else {
            const int children = 1 << levelStepShift;
            const Block *child = levels[l - 1].blocks.data() + std::size_t(b) * children;
            for (int c = 0; c < children; ++c) {
                if (child[c].min < block.min) {
                    block.min = child[c].min;
                    block.minIndex = child[c].minIndex;
                }
                if (child[c].max > block.max) {
                    block.max = child[c].max;
                    block.maxIndex = child[c].maxIndex;
                }
            }
        }
        level.blocks[std::size_t(b)] = block;
    }
}

// The samples at a range's two ends are read one by one; asking for their
// cache lines up front overlaps the waits for memory.
void MinMaxSummary::prefetchSamples(const double *y, int first, int last)
{
#if defined(__GNUC__)
    for (int k = first; k <= last; k += 8)
        __builtin_prefetch(y + k);
    if (first <= last)
        __builtin_prefetch(y + last);
#else
    (void)y;
    (void)first;
    (void)last;
#endif
}

// The coarsest level whose block starts at k and ends by `to`; -1 for none.
int MinMaxSummary::coarsestLevelAt(int k, int to) const
{
    for (int l = int(levels.size()) - 1; l >= 0; --l) {
        const Level &level = levels[std::size_t(l)];
        const long long size = 1LL << level.shift;
        if ((k & (size - 1)) == 0 && k + size - 1 <= to && std::size_t(k >> level.shift) < level.blocks.size())
            return l;
    }
    return -1;
}

// Extremes of whole blocks [first, end) (block-aligned, summarised), each
// with its first occurrence, from the coarsest blocks that fit.
MinMaxSummary::Extremes MinMaxSummary::wholeBlocks(int first, int end) const
{
    Extremes found { kInfinity, -kInfinity, first, first };
    for (int k = first; k < end;) {
        const int l = coarsestLevelAt(k, end - 1);
        const Level &level = levels[std::size_t(l)];
        const Block &block = level.blocks[std::size_t(k >> level.shift)];
        if (block.min < found.min) {
            found.min = block.min;
            found.minIndex = block.minIndex;
        }
        if (block.max > found.max) {
            found.max = block.max;
            found.maxIndex = block.maxIndex;
        }
        k += 1 << level.shift;
    }
    return found;
}

// The sequential rule over y[from .. to], continuing `extremes` (which may
// start empty: +inf and -inf): a value replaces the minimum when strictly
// smaller, the maximum when strictly larger, so each extreme ends at the
// first occurrence of the part's extreme when that beats the one before.
void MinMaxSummary::scan(const double *y, int from, int to, Extremes &extremes)
{
    double lowest, highest;
    valueRange(y, from, to, lowest, highest);
    if (lowest < extremes.min) {
        int k = from;
        while (!(y[k] == lowest))
            ++k;
        extremes.min = y[k]; // the first occurrence's own zero sign
        extremes.minIndex = k;
    }
    if (highest > extremes.max) {
        int k = from;
        while (!(y[k] == highest))
            ++k;
        extremes.max = y[k];
        extremes.maxIndex = k;
    }
}

// Joins the extremes of a later stretch: only a strictly better value
// replaces, so ties keep the earlier occurrence.
void MinMaxSummary::join(Extremes &extremes, const Extremes &later)
{
    if (later.min < extremes.min) {
        extremes.min = later.min;
        extremes.minIndex = later.minIndex;
    }
    if (later.max > extremes.max) {
        extremes.max = later.max;
        extremes.maxIndex = later.maxIndex;
    }
}

// Extremes of y[first .. last], a part of one summarised finest block, as
// far as they can matter between the stretches `before` and `after` it:
// to count, a minimum must be strictly below the one before it (earlier
// occurrences win ties) and at most the one after it; likewise a maximum.
// An extreme whose first occurrence in the block lies in the part is the
// part's own; one whose block value cannot count is left out (infinite);
// only otherwise is the part read.
MinMaxSummary::Extremes MinMaxSummary::partOfBlock(
    const double *y, int first, int last, const Extremes &before, const Extremes &after) const
{
    const Block &block = levels[0].blocks[std::size_t(first >> baseBucketShift)];
    const bool minCounts = block.min < before.min && block.min <= after.min;
    const bool maxCounts = block.max > before.max && block.max >= after.max;
    const bool minInside = block.minIndex >= first && block.minIndex <= last;
    const bool maxInside = block.maxIndex >= first && block.maxIndex <= last;
    Extremes part { kInfinity, -kInfinity, first, first };
    if ((minCounts && !minInside) || (maxCounts && !maxInside)) {
        scan(y, first, last, part);
        return part;
    }
    if (minCounts) {
        part.min = block.min;
        part.minIndex = block.minIndex;
    }
    if (maxCounts) {
        part.max = block.max;
        part.maxIndex = block.maxIndex;
    }
    return part;
}

void MinMaxSummary::extend(const double *y, int from, int to, Extremes &extremes) const
{
    // A scan that starts at a NaN keeps it: no comparison with it is true.
    if (!y || !(extremes.min <= extremes.max))
        return;
    from = std::max(from, 0);
    const int baseMask = (1 << baseBucketShift) - 1;
    // Whole finest blocks [wholeFrom, wholeEnd); all of them are summarised.
    const int wholeFrom = from > to ? from : ((from - 1) | baseMask) + 1;
    const int wholeEnd = (to + 1) & ~baseMask;
    if (levels.empty() || wholeFrom >= wholeEnd) {
        scan(y, from, to, extremes);
    } else {
        // The whole blocks first: the parts at the two ends are read only
        // where their blocks' extremes could beat them, which is seldom.
        const Extremes middle = wholeBlocks(wholeFrom, wholeEnd);
        if (from < wholeFrom)
            join(extremes, partOfBlock(y, from, wholeFrom - 1, extremes, middle));
        join(extremes, middle);
        if (wholeEnd <= to) {
            const Extremes nothingAfter { kInfinity, -kInfinity, 0, 0 };
            if (std::size_t(wholeEnd >> baseBucketShift) < levels[0].blocks.size())
                join(extremes, partOfBlock(y, wholeEnd, to, extremes, nothingAfter));
            else
                scan(y, wholeEnd, to, extremes);
        }
    }
    // Every value taken above is the sample at its index, zero sign included.
}
