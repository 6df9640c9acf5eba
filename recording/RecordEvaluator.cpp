#include "RecordEvaluator.h"

#include "Dsp.h"
#include "LoadedRecordPart.h"

#include <cmath>
#include <new>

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
    if (m_part.channelCount == 4) {
        computeALevel(3);
    } else if (m_part.channelCount == 8) {
        computeALevel(3);
        computeALevel(7);
    }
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
    if (!weighted || !level || !Dsp::aWeightedSignal(x, n, m_part.sampleRate, weighted.get()))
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
    for (int c = 0; c < m_part.channelCount; ++c) {
        const double *x = m_part.samples[c].get();
        ChannelValues &values = m_part.values[c];
        values.fftMainHz = Dsp::fftMainFrequency(x, samplesPerChannel, m_part.sampleRate);
        Dsp::peakAndHalfWave(x, samplesPerChannel, m_part.sampleRate, m_part.preTriggerUs, &values);
    }
}
