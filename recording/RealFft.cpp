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
    if (m_forward)
        fftw_destroy_plan(m_forward);
    if (m_backward)
        fftw_destroy_plan(m_backward);
    m_forward = m_backward = nullptr;
}

bool RealFft::prepare(int n)
{
    if (n < 1)
        return false;
    if (n == m_n && m_forward && m_backward)
        return true;
    destroyPlans();
    m_n = 0;
    m_spectrum.reset();
    m_real.reset();
    m_spectrum = LargeArray::make<fftw_complex>(std::size_t(n / 2 + 1));
    m_real = LargeArray::make<double>(std::size_t(n));
    if (!m_spectrum || !m_real)
        return false;
    {
        QMutexLocker locker(&fftwPlannerLock());
        m_forward = fftw_plan_dft_r2c_1d(n, m_real.get(), m_spectrum.get(), FFTW_ESTIMATE);
        m_backward = fftw_plan_dft_c2r_1d(n, m_spectrum.get(), m_real.get(), FFTW_ESTIMATE);
    }
    if (!m_forward || !m_backward) {
        destroyPlans();
        return false;
    }
    m_n = n;
    return true;
}

// The plans may run on other arrays of the same alignment; others go
// through the work area's own real array.
void RealFft::forward(const double *x)
{
    double *input = const_cast<double *>(x); // r2c out of place keeps its input
    if (fftw_alignment_of(input) != fftw_alignment_of(m_real.get())) {
        std::memcpy(m_real.get(), x, sizeof(double) * std::size_t(m_n));
        input = m_real.get();
    }
    fftw_execute_dft_r2c(m_forward, input, m_spectrum.get());
}

void RealFft::backward(double *out)
{
    if (fftw_alignment_of(out) == fftw_alignment_of(m_real.get())) {
        fftw_execute_dft_c2r(m_backward, m_spectrum.get(), out);
        return;
    }
    fftw_execute_dft_c2r(m_backward, m_spectrum.get(), m_real.get());
    std::memcpy(out, m_real.get(), sizeof(double) * std::size_t(m_n));
}
