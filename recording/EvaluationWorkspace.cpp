/*
 * Hands out each worker's reused work memory: a transform area prepared for length n, and a signal
 * array that only grows and so keeps its pages between calls.
 */
#include "EvaluationWorkspace.h"

#include <new>

RealFft &EvaluationWorkspace::transforms(int worker, int n)
{
    RealFft &work = realTransforms[worker];
    if (!work.prepare(n))
        throw std::bad_alloc();
    return work;
}

double *EvaluationWorkspace::signal(int worker, int n)
{
    // A length of 0 or less still gets a one-value array.
    const std::size_t size = std::size_t(n > 0 ? n : 1);
    if (signalSize[worker] < size || !signalBuffers[worker]) {
        // The old array is released before the new one is made, and the size is zeroed first, so a
        // failed make leaves no buffer and size 0 and the next call tries again; the contents are
        // not kept across growth.
        signalBuffers[worker].reset();
        signalSize[worker] = 0;
        signalBuffers[worker] = LargeArray::make<double>(size);
        if (!signalBuffers[worker])
            throw std::bad_alloc();
        signalSize[worker] = size;
    }
    return signalBuffers[worker].get();
}
