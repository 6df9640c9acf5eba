// Fixes glibc malloc's mmap threshold and caps its arenas before any thread
// starts, so long runs that start threads per pass keep their memory flat.
#pragma once

class MallocSettings
{
public:
    // Call first in main(), before QApplication starts its threads.
    static void apply();
};
