#pragma once

#include "LargeArray.h"

#include <fftw3.h>

// Real-input transforms of one length, with their work memory, for
// evaluating channel after channel: the forward transform of n real values
// gives bins 0 .. n/2 (the others are their mirrors), the backward transform
// turns such a half spectrum into n real values (not normalised). Half the
// work of complex transforms of the same samples. Plans are made once per
// length (FFTW_ESTIMATE) and the memory is kept for the next use, so a
// work area serves every channel of a read and every later read.
class RealFft
{
public:
    RealFft() = default;
    ~RealFft();
    RealFft(const RealFft &) = delete;
    RealFft &operator=(const RealFft &) = delete;

    // Makes the work area ready for length n; false when memory or a plan
    // cannot be had.
    bool prepare(int n);
    int size() const { return transformSize; }
    int bins() const { return transformSize / 2 + 1; }

    fftw_complex *spectrum() const { return spectrumBuffer.get(); }
    // spectrum = transform of x (n values, left unchanged).
    void forward(const double *x);
    // out (n values) = backward transform of the spectrum, which it uses up.
    void backward(double *out);

private:
    void destroyPlans();

    int transformSize = 0;
    LargeArray::Ptr<fftw_complex> spectrumBuffer;
    LargeArray::Ptr<double> real; // for arrays whose alignment the plans do not fit
    fftw_plan forwardPlan = nullptr;
    fftw_plan backwardPlan = nullptr;
};
