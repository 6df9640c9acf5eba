/*
 * Owns the pair of FFTW plans for one length and the arrays they were planned on. prepare replaces
 * plans and arrays together when the length changes; forward fills the spectrum array and backward
 * reads it. Plans are only made or destroyed under the shared planner lock, because FFTW's planner
 * is not thread-safe.
 */
#include "RealFft.h"

#include "Fftw.h"

#include <QMutexLocker>

#include <cstring>

RealFft::~RealFft()
{
    destroyPlans();
}

void RealFft::destroyPlans()
{
    QMutexLocker locker(&fftwPlannerLock());
    if (forwardPlan)
        fftw_destroy_plan(forwardPlan);
    if (backwardPlan)
        fftw_destroy_plan(backwardPlan);
    forwardPlan = backwardPlan = nullptr;
}

bool RealFft::prepare(int n)
{
    if (n < 1)
        return false;
    if (n == transformSize && forwardPlan && backwardPlan)
        return true;
    // The plans refer to the old arrays, so they go before those arrays are freed. The size is
    // zeroed so that a failure below leaves an empty work area, and the old memory is released
    // before the new memory is asked for.
    destroyPlans();
    transformSize = 0;
    spectrumBuffer.reset();
    real.reset();
    spectrumBuffer = LargeArray::make<fftw_complex>(std::size_t(n / 2 + 1));
    real = LargeArray::make<double>(std::size_t(n));
    if (!spectrumBuffer || !real)
        return false;
    {
        QMutexLocker locker(&fftwPlannerLock());
        forwardPlan = fftw_plan_dft_r2c_1d(n, real.get(), spectrumBuffer.get(), FFTW_ESTIMATE);
        backwardPlan = fftw_plan_dft_c2r_1d(n, spectrumBuffer.get(), real.get(), FFTW_ESTIMATE);
    }
    if (!forwardPlan || !backwardPlan) {
        destroyPlans();
        return false;
    }
    transformSize = n;
    return true;
}

// The plans may run on other arrays of the same alignment; others go
// through the work area's own real array.
void RealFft::forward(const double *x)
{
    double *input = const_cast<double *>(x); // r2c out of place keeps its input
    if (fftw_alignment_of(input) != fftw_alignment_of(real.get())) {
        std::memcpy(real.get(), x, sizeof(double) * std::size_t(transformSize));
        input = real.get();
    }
    fftw_execute_dft_r2c(forwardPlan, input, spectrumBuffer.get());
}

void RealFft::backward(double *out)
{
    if (fftw_alignment_of(out) == fftw_alignment_of(real.get())) {
        fftw_execute_dft_c2r(backwardPlan, spectrumBuffer.get(), out);
        return;
    }
    fftw_execute_dft_c2r(backwardPlan, spectrumBuffer.get(), real.get());
    std::memcpy(out, real.get(), sizeof(double) * std::size_t(transformSize));
}
