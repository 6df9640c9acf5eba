#include "EvaluationWorkspace.h"

#include <new>

RealFft &EvaluationWorkspace::transforms(int worker, int n)
{
    RealFft &work = m_transforms[worker];
    if (!work.prepare(n))
        throw std::bad_alloc();
    return work;
}

double *EvaluationWorkspace::signal(int worker, int n)
{
    const std::size_t size = std::size_t(n > 0 ? n : 1);
    if (m_signalSize[worker] < size || !m_signal[worker]) {
        m_signal[worker].reset();
        m_signalSize[worker] = 0;
        m_signal[worker] = LargeArray::make<double>(size);
        if (!m_signal[worker])
            throw std::bad_alloc();
        m_signalSize[worker] = size;
    }
    return m_signal[worker].get();
}
