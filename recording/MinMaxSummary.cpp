#include "MinMaxSummary.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// "v < m ? v : m": a NaN value is never taken.
inline double lower(double v, double m) { return v < m ? v : m; }
inline double higher(double v, double m) { return v > m ? v : m; }

}

MinMaxSummary::MinMaxSummary(int baseShift, int levelShift)
    : m_baseShift(std::max(1, baseShift)), m_levelShift(std::max(1, levelShift))
{
}

void MinMaxSummary::clear()
{
    m_levels.clear();
    m_count = 0;
}

std::size_t MinMaxSummary::memoryBytes() const
{
    std::size_t bytes = 0;
    for (const Level &level : m_levels)
        bytes += level.blocks.capacity() * sizeof(Block);
    return bytes;
}

bool MinMaxSummary::build(const double *y, int n)
{
    clear();
    if (!y || n <= 0)
        return true;
    try {
        for (int shift = m_baseShift; shift < 31 && (n >> shift) >= 1; shift += m_levelShift) {
            Level level;
            level.shift = shift;
            level.blocks.resize(std::size_t(n >> shift));
            m_levels.push_back(std::move(level));
        }
    } catch (const std::bad_alloc &) {
        clear();
        return false;
    }
    m_count = n;
    for (std::size_t l = 0; l < m_levels.size(); ++l)
        computeBlocks(y, l, 0, int(m_levels[l].blocks.size()) - 1);
    return true;
}

void MinMaxSummary::update(const double *y, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_count - 1);
    if (!y || first > last)
        return;
    for (std::size_t l = 0; l < m_levels.size(); ++l) {
        const int shift = m_levels[l].shift;
        const int lastBlock = std::min(last >> shift, int(m_levels[l].blocks.size()) - 1);
        computeBlocks(y, l, first >> shift, lastBlock);
    }
}

void MinMaxSummary::computeBlocks(const double *y, std::size_t l, int firstBlock, int lastBlock)
{
    Level &level = m_levels[l];
    for (int b = firstBlock; b <= lastBlock; ++b) {
        const int start = b << level.shift;
        Block block{kInfinity, -kInfinity, start, start};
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
            const int children = 1 << m_levelShift;
            const Block *child = m_levels[l - 1].blocks.data() + std::size_t(b) * children;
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
    for (int l = int(m_levels.size()) - 1; l >= 0; --l) {
        const Level &level = m_levels[std::size_t(l)];
        const long long size = 1LL << level.shift;
        if ((k & (size - 1)) == 0 && k + size - 1 <= to && std::size_t(k >> level.shift) < level.blocks.size())
            return l;
    }
    return -1;
}

void MinMaxSummary::extend(const double *y, int from, int to, Extremes &extremes) const
{
    // A scan that starts at a NaN keeps it: no comparison with it is true.
    if (!y || !(extremes.min <= extremes.max))
        return;
    const int baseMask = (1 << m_baseShift) - 1;
    int k = std::max(from, 0);
    prefetchSamples(y, k, std::min(to, k | baseMask));
    prefetchSamples(y, std::max(k, to & ~baseMask), to);
    while (k <= to) {
        const int l = (m_levels.empty() || (k & baseMask)) ? -1 : coarsestLevelAt(k, to);
        if (l < 0) {
            const int stop = std::min(to, k | baseMask);
            for (; k <= stop; ++k) {
                const double v = y[k];
                if (v < extremes.min) {
                    extremes.min = v;
                    extremes.minIndex = k;
                } else if (v > extremes.max) {
                    extremes.max = v;
                    extremes.maxIndex = k;
                }
            }
            continue;
        }
        const Level &level = m_levels[std::size_t(l)];
        const Block &block = level.blocks[std::size_t(k >> level.shift)];
        if (block.min < extremes.min) {
            extremes.min = block.min;
            extremes.minIndex = block.minIndex;
        }
        if (block.max > extremes.max) {
            extremes.max = block.max;
            extremes.maxIndex = block.maxIndex;
        }
        k += 1 << level.shift;
    }
    // The sample itself, so that the sign of a zero is the first occurrence's.
    extremes.min = y[extremes.minIndex];
    extremes.max = y[extremes.maxIndex];
}
