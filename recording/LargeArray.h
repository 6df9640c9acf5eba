#pragma once

#include <cstddef>
#include <limits>
#include <memory>

// Memory for the long arrays of a recording (samples, time axis, levels,
// transform work). Large blocks are mapped aligned to 2 MiB and advised for
// huge pages, so the kernel backs them with a few large pages instead of
// thousands of small ones: a first touch of 64 MB then costs a few faults.
// Blocks given back are kept (up to a bound) for the next allocation of the
// same size, as the next read needs: its memory is then already there.
// Contents of a new block are undefined. Allocation never throws: it
// returns null when the memory cannot be had.
namespace LargeArray {

void *allocate(std::size_t bytes);
// Frees a block from allocate; false (and nothing done) for any other pointer.
bool release(void *block);

template <typename T>
T *allocateArray(std::size_t count)
{
    if (count == 0 || count > std::numeric_limits<std::size_t>::max() / sizeof(T))
        return nullptr;
    return static_cast<T *>(allocate(count * sizeof(T)));
}

// Frees an array of the shared record: from allocate, or from new[] (arrays
// that tests and older roads put into the record).
void freeArray(double *array);
void freeArray(char *array);

struct Deleter
{
    void operator()(void *block) const { release(block); }
};
template <typename T>
using Ptr = std::unique_ptr<T[], Deleter>;

template <typename T>
Ptr<T> make(std::size_t count)
{
    return Ptr<T>(allocateArray<T>(count));
}

// For tests: the allocation that comes `index` allocations from now
// (0 = the next one) fails as if memory were exhausted; -1 turns it off.
void failAllocationForTesting(int index);

} // namespace LargeArray
