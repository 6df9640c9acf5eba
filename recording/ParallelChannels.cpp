#include "ParallelChannels.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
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
    std::atomic<int> next { 0 };
    std::exception_ptr failure;
    std::mutex failureLock;
    // An exception must not leave a worker thread (that would end the
    // program): the first one stops the work and is thrown again here.
    auto loop = [&](int worker) {
        try {
            for (int item = next++; item < count; item = next++)
                work(worker, item);
        } catch (...) {
            std::lock_guard<std::mutex> locker(failureLock);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(loop, w);
        } catch (const std::system_error &) {
            break; // fewer threads do the same work
        }
    }
    loop(0);
    for (std::thread &t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}
