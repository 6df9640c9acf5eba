/*
 * Wraps FFTW memory and plans so that a failed allocation or plan leaves an invalid object rather
 * than a crash. Every plan creation and destruction goes through one shared mutex, and a test hook
 * can make the next plans fail.
 */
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
std::atomic<int> plansToFail { 0 };

bool takeFailure()
{
    // Takes one pending failure: on a lost race the compare-exchange reloads the count and
    // retries, and true means this call used one.
    int left = plansToFail.load();
    while (left > 0 && !plansToFail.compare_exchange_weak(left, left - 1)) { }
    return left > 0;
}

QMutex &plannerLock()
{
    return fftwPlannerLock();
}
} // namespace

FftwBuffer::FftwBuffer(std::size_t n)
    : elementCount(n)
{
    if (n > 0)
        complexData = static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * n));
    if (!complexData)
        elementCount = 0;
}

FftwBuffer::~FftwBuffer()
{
    if (complexData)
        fftw_free(complexData);
}

void FftwBuffer::clear()
{
    if (complexData)
        std::memset(complexData, 0, sizeof(fftw_complex) * elementCount);
}

FftwPlan::FftwPlan(int n, fftw_complex *in, fftw_complex *out, int sign)
{
    if (n < 1 || !in || !out || takeFailure())
        return;
    // Only planning and destruction take the lock; execute runs without it.
    QMutexLocker locker(&plannerLock());
    plan = fftw_plan_dft_1d(n, in, out, sign, FFTW_ESTIMATE);
}

FftwPlan::~FftwPlan()
{
    if (plan) {
        QMutexLocker locker(&plannerLock());
        fftw_destroy_plan(plan);
    }
}

void FftwPlan::execute() const
{
    if (plan)
        fftw_execute(plan);
}

void FftwPlan::failNextPlans(int count)
{
    // Replaces any pending count rather than adding to it; a negative count clears it.
    plansToFail.store(count > 0 ? count : 0);
}
