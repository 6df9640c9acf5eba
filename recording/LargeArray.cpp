#include "LargeArray.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargeArray {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below this a block is not worth a mapping of its own.
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;

struct Block
{
    void *base; // what to unmap or free
    std::size_t bytes; // mapped length (0: from malloc)
};

std::mutex &registryLock()
{
    static std::mutex lock;
    return lock;
}

std::map<void *, Block> &registry()
{
    static std::map<void *, Block> blocks;
    return blocks;
}

std::atomic<int> failureCountdown { -1 };

// Mapped blocks given back are kept for the next read, whose arrays have
// the same sizes: their pages are already there (no faults, no clearing by
// the kernel). Bounded, so that an idle program holds little beyond that.
constexpr std::size_t kPoolLimit = std::size_t(512) << 20;

std::multimap<std::size_t, void *> &pool()
{
    static std::multimap<std::size_t, void *> blocks;
    return blocks;
}
std::size_t pooledBytes = 0;

// A kept block of exactly this mapped length (locked by the caller).
void *takeFromPool(std::size_t length)
{
    auto found = pool().find(length);
    if (found == pool().end())
        return nullptr;
    void *memory = found->second;
    pool().erase(found);
    pooledBytes -= length;
    return memory;
}

bool injectedFailure()
{
    int left = failureCountdown.load();
    while (left >= 0) {
        if (failureCountdown.compare_exchange_weak(left, left - 1))
            return left == 0;
    }
    return false;
}

#ifdef __linux__
// Maps bytes (rounded up to whole huge pages) at a 2 MiB boundary.
void *mapAligned(std::size_t bytes, Block &block)
{
    const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (length < bytes || length + kHugePage < length)
        return nullptr;
    {
        std::lock_guard<std::mutex> locker(registryLock());
        if (void *kept = takeFromPool(length)) {
            block = { kept, length };
            return kept;
        }
    }
    void *raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    // Give back the slack before and after the aligned part.
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + kHugePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void *>(aligned + length), end - (aligned + length));
    void *memory = reinterpret_cast<void *>(aligned);
    madvise(memory, length, MADV_HUGEPAGE);
    block = { memory, length };
    return memory;
}
#endif

} // namespace

void *allocate(std::size_t bytes)
{
    if (bytes == 0 || injectedFailure())
        return nullptr;
    Block block { nullptr, 0 };
    void *memory = nullptr;
#ifdef __linux__
    if (bytes >= kMappedFrom)
        memory = mapAligned(bytes, block);
#endif
    if (!memory && bytes < kMappedFrom) {
        memory = std::calloc(1, bytes);
        block = { memory, 0 };
    }
    if (!memory)
        return nullptr;
    try {
        std::lock_guard<std::mutex> locker(registryLock());
        registry().emplace(memory, block);
    } catch (...) {
#ifdef __linux__
        if (block.bytes)
            munmap(block.base, block.bytes);
        else
#endif
            std::free(memory);
        return nullptr;
    }
    return memory;
}

namespace {
bool keep(const Block &block)
{
    std::lock_guard<std::mutex> locker(registryLock());
    if (pooledBytes + block.bytes > kPoolLimit)
        return false;
    try {
        pool().emplace(block.bytes, block.base);
    } catch (...) {
        return false;
    }
    pooledBytes += block.bytes;
    return true;
}
} // namespace

bool release(void *memory)
{
    if (!memory)
        return false;
    Block block { nullptr, 0 };
    {
        std::lock_guard<std::mutex> locker(registryLock());
        auto found = registry().find(memory);
        if (found == registry().end())
            return false;
        block = found->second;
        registry().erase(found);
    }
#ifdef __linux__
    if (block.bytes) {
        if (keep(block))
            return true;
        munmap(block.base, block.bytes);
        return true;
    }
#endif
    std::free(block.base);
    return true;
}

void freeArray(double *array)
{
    if (array && !release(array))
        delete[] array;
}

void freeArray(char *array)
{
    if (array && !release(array))
        delete[] array;
}

void failAllocationForTesting(int index)
{
    failureCountdown.store(index < 0 ? -1 : index);
}

} // namespace LargeArray
