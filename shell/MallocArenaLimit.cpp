#include "MallocArenaLimit.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// One arena for the main thread, one shared by every worker thread.
const int kArenas = 2;

} // namespace

// The acquisition and processing threads are started afresh for every pass.
// A new thread that finds no idle arena makes one of its own, up to eight per
// core, and every arena keeps its own freed read-back buffers and trim slack,
// so a day-long "Multiple" run grows by a new arena every few thousand
// recordings. The worker threads allocate little and rarely at the same time,
// so a shared arena costs nothing measurable and the memory stays flat.
void MallocArenaLimit::apply()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
#endif
}
