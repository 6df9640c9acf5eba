#pragma once

#include "LargeArray.h"
#include "RealFft.h"

#include <cstddef>
#include <vector>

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

    // The A-weighting gains of the last length and rate evaluated: the same
    // for every recording of that length and rate.
    struct GainTable
    {
        int samples = 0;
        double rate = 0.0;
        std::vector<double> gains;

        bool isFor(int n, double fs) const { return samples == n && rate == fs && !gains.empty(); }
        void forget()
        {
            samples = 0;
            rate = 0.0;
        }
    };
    GainTable &aWeightingTable() { return gainTable; }

private:
    RealFft realTransforms[kWorkers];
    LargeArray::Ptr<double> signalBuffers[kWorkers];
    std::size_t signalSize[kWorkers] = {};
    GainTable gainTable;
};
