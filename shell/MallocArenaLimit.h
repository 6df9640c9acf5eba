// Caps glibc's malloc arenas for the process before any thread starts.
#pragma once

class MallocArenaLimit
{
public:
    // Call first in main(), before QApplication starts its threads.
    static void apply();
};
