#pragma once

#include "LargeArray.h"
#include "RealFft.h"

#include <cstddef>

// The work memory of evaluating recordings: one transform work area and
// one signal array per worker. The reading thread keeps one for its whole
// life, so channel after channel and read after read use memory that is
// already there (no new pages to fault in, no new plans).
class EvaluationWorkspace
{
public:
    static constexpr int kWorkers = 2;

    // The transform work area of a worker, ready for length n. Throws
    // std::bad_alloc when its memory cannot be had.
    RealFft &transforms(int worker, int n);
    // A work array of at least n values for a worker; throws std::bad_alloc.
    double *signal(int worker, int n);

private:
    RealFft m_transforms[kWorkers];
    LargeArray::Ptr<double> m_signal[kWorkers];
    std::size_t m_signalSize[kWorkers] = {};
};
