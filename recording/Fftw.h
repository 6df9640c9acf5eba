#pragma once

#include <fftw3.h>

#include <cstddef>

class QMutex;

// Held around every FFTW plan creation and destruction in the program.
QMutex &fftwPlannerLock();

// Small owners of FFTW buffers and plans. FFTW's planner is not thread-safe,
// and the reading thread, the processing thread and the dialogs all plan, so
// every plan is made and destroyed under one lock. Plans use FFTW_ESTIMATE:
// measuring would stall the user for seconds on long recordings.
class FftwBuffer
{
public:
    explicit FftwBuffer(std::size_t n);
    ~FftwBuffer();
    FftwBuffer(const FftwBuffer &) = delete;
    FftwBuffer &operator=(const FftwBuffer &) = delete;

    fftw_complex *data() const { return complexData; }
    bool isValid() const { return complexData != nullptr; }
    std::size_t size() const { return elementCount; }
    void clear();

private:
    fftw_complex *complexData = nullptr;
    std::size_t elementCount = 0;
};

class FftwPlan
{
public:
    // sign: FFTW_FORWARD or FFTW_BACKWARD (not normalised).
    FftwPlan(int n, fftw_complex *in, fftw_complex *out, int sign);
    ~FftwPlan();
    FftwPlan(const FftwPlan &) = delete;
    FftwPlan &operator=(const FftwPlan &) = delete;

    bool isValid() const { return plan != nullptr; }
    void execute() const;

    // The next `count` plans fail as the planner may on a real machine, so
    // tests can reach the callers' handling of a failed plan.
    static void failNextPlans(int count);

private:
    fftw_plan plan = nullptr;
};
