#include "ParallelChannels.h"

#include <atomic>
#include <thread>
#include <vector>

void runParallel(int count, int workers, const std::function<void(int worker, int item)> &work)
{
    if (count <= 0)
        return;
    if (workers > count)
        workers = count;
    if (workers < 1)
        workers = 1;
    std::atomic<int> next{0};
    auto loop = [&](int worker) {
        for (int item = next++; item < count; item = next++)
            work(worker, item);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(loop, w);
    loop(0);
    for (std::thread &t : threads)
        t.join();
}
