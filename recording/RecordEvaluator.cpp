#include "RecordEvaluator.h"

#include "Dsp.h"
#include "Fftw.h"
#include "LoadedRecordPart.h"
#include "ParallelChannels.h"

#include <QThread>

#include <cmath>
#include <new>

int RecordEvaluator::maxWorkers()
{
    // Two transform buffers at most: more threads buy little (the
    // transforms are bound by memory bandwidth) and cost a buffer each.
    return qBound(1, QThread::idealThreadCount(), 2);
}

void RecordEvaluator::evaluate()
{
    highPassSound();
    computeSoundLevels();
    computeMainFrequencies(m_part.samplesPerChannel);
}

void RecordEvaluator::highPassSound()
{
    const int n = m_part.samplesPerChannel;
    Dsp::HighPassFilter filter(n, m_part.sampleRate);
    for (int c = 3; c < m_part.channelCount; c += 4)
        filter.apply(m_part.samples[c].get());
}

void RecordEvaluator::computeSoundLevels()
{
    if (m_part.channelCount != 4 && m_part.channelCount != 8)
        return;
    m_aGains = Dsp::aWeightingGains(m_part.samplesPerChannel, m_part.sampleRate);
    const int levels = m_part.channelCount / 4;
    runParallel(levels, maxWorkers(), [this](int, int item) { computeALevel(4 * item + 3); });
}

void RecordEvaluator::computeALevel(int channel)
{
    const int n = m_part.samplesPerChannel;
    const double *x = m_part.samples[channel].get();
    m_part.soundWritten[channel] = true;
    m_part.soundValues[channel] = SoundValues();
    // The level needs its 20 edge values on each side; shorter recordings get none.
    if (!x || n < Dsp::kLevelEdgeValues)
        return;
    std::unique_ptr<double[]> weighted(new (std::nothrow) double[size_t(n)]);
    std::unique_ptr<double[]> level(new (std::nothrow) double[size_t(n)]);
    const std::vector<double> *gains = m_aGains.empty() ? nullptr : &m_aGains;
    if (!weighted || !level || !Dsp::aWeightedSignal(x, n, m_part.sampleRate, weighted.get(), gains))
        return;
    SoundValues &values = m_part.soundValues[channel];
    values.maxDbA = Dsp::fastLevel(weighted.get(), n, m_part.sampleRate, level.get());
    double peak = 0.0;
    for (int k = 0; k < n; ++k)
        peak = std::max(peak, std::fabs(x[k]));
    values.peakPa = peak;
    m_part.soundLevel[channel] = std::move(level);
}

void RecordEvaluator::computeMainFrequencies(int samplesPerChannel)
{
    const int workers = qMin(maxWorkers(), qMax(1, m_part.channelCount));
    // One work buffer per worker, reused over its channels: allocating (and
    // faulting in) a fresh one per channel costs as much as the transform.
    std::vector<std::unique_ptr<FftwBuffer>> buffers;
    for (int w = 0; w < workers; ++w)
        buffers.push_back(std::make_unique<FftwBuffer>(size_t(qMax(0, samplesPerChannel))));
    runParallel(m_part.channelCount, workers, [&](int worker, int c) {
        const double *x = m_part.samples[c].get();
        ChannelValues &values = m_part.values[c];
        values.fftMainHz = Dsp::fftMainFrequency(x, samplesPerChannel, m_part.sampleRate, *buffers[size_t(worker)]);
        Dsp::peakAndHalfWave(x, samplesPerChannel, m_part.sampleRate, m_part.preTriggerUs, &values);
    });
}
