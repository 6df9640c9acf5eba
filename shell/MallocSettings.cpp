#include "MallocSettings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

// One arena for the main thread, one shared by every worker thread.
const int kArenas = 2;
// glibc's own starting value; fixing it stops the dynamic raise.
const int kMmapThresholdBytes = 128 * 1024;

} // namespace

// The read-back of a saved recording holds a few buffers of several hundred
// kB each. glibc raises its mmap threshold past a buffer's size the first
// time such a buffer is freed, and from then on puts them into the arenas,
// where a small block allocated above them pins them and the trim slack grows
// with the threshold. The acquisition and processing threads are started
// afresh for every pass, and a new thread that finds no idle arena makes one
// of its own, up to eight per core, each keeping its own share: a day-long
// "Multiple" run grew by a new arena every few hundred recordings. A fixed
// threshold keeps the large buffers in mappings of their own, returned to the
// system when freed, and two arenas bound what the threads can spread.
void MallocSettings::apply()
{
#if defined(M_ARENA_MAX) && defined(M_MMAP_THRESHOLD)
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    mallopt(M_ARENA_MAX, kArenas);
#endif
}
