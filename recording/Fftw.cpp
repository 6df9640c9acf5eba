#include "Fftw.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>

QMutex &fftwPlannerLock()
{
    static QMutex lock;
    return lock;
}

namespace {
std::atomic<int> plansToFail{0};

bool takeFailure()
{
    int left = plansToFail.load();
    while (left > 0 && !plansToFail.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

QMutex &plannerLock()
{
    return fftwPlannerLock();
}
}

FftwBuffer::FftwBuffer(std::size_t n) : m_size(n)
{
    if (n > 0)
        m_data = static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * n));
    if (!m_data)
        m_size = 0;
}

FftwBuffer::~FftwBuffer()
{
    if (m_data)
        fftw_free(m_data);
}

void FftwBuffer::clear()
{
    if (m_data)
        std::memset(m_data, 0, sizeof(fftw_complex) * m_size);
}

FftwPlan::FftwPlan(int n, fftw_complex *in, fftw_complex *out, int sign)
{
    if (n < 1 || !in || !out || takeFailure())
        return;
    QMutexLocker locker(&plannerLock());
    m_plan = fftw_plan_dft_1d(n, in, out, sign, FFTW_ESTIMATE);
}

FftwPlan::~FftwPlan()
{
    if (m_plan) {
        QMutexLocker locker(&plannerLock());
        fftw_destroy_plan(m_plan);
    }
}

void FftwPlan::execute() const
{
    if (m_plan)
        fftw_execute(m_plan);
}

void FftwPlan::failNextPlans(int count)
{
    plansToFail.store(count > 0 ? count : 0);
}
