#pragma once

#include <functional>

// Runs work(worker, item) for items 0 .. count - 1 on at most `workers`
// threads (the calling thread included). Items are taken in order; each
// worker keeps its own state indexed by `worker`. An exception thrown by
// work stops the remaining items and is thrown again to the caller.
void runParallel(int count, int workers, const std::function<void(int worker, int item)> &work);
