#include "RecordEvaluator.h"

#include "Dsp.h"
#include "EvaluationWorkspace.h"
#include "LoadedRecordPart.h"
#include "ParallelChannels.h"

#include <QThread>

#include <cmath>
#include <new>

RecordEvaluator::RecordEvaluator(LoadedRecordPart &part, EvaluationWorkspace *workspace)
    : m_part(part), m_workspace(workspace)
{
    if (!m_workspace) {
        m_ownWorkspace = std::make_unique<EvaluationWorkspace>();
        m_workspace = m_ownWorkspace.get();
    }
}

RecordEvaluator::~RecordEvaluator() = default;

int RecordEvaluator::maxWorkers()
{
    // Two work areas at most: more threads buy little (the transforms are
    // bound by memory bandwidth) and cost a work area each.
    return qBound(1, QThread::idealThreadCount(), int(EvaluationWorkspace::kWorkers));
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
    if (n < 1 || !(m_part.sampleRate > 0.0))
        return;
    const int soundChannels = (m_part.channelCount + 0) / 4; // positions 3, 7, ...
    runParallel(soundChannels, maxWorkers(), [this, n](int worker, int item) {
        Dsp::highPass(m_part.samples[4 * item + 3].get(), n, m_part.sampleRate, m_workspace->transforms(worker, n));
    });
}

void RecordEvaluator::computeSoundLevels()
{
    if (m_part.channelCount != 4 && m_part.channelCount != 8)
        return;
    fillAWeightingGains();
    const int levels = m_part.channelCount / 4;
    runParallel(levels, maxWorkers(), [this](int worker, int item) { computeALevel(4 * item + 3, worker); });
}

// The gain table is the same for both channels and for every later read of
// the same length and rate, so the workspace keeps it; its bins are filled
// in parts.
void RecordEvaluator::fillAWeightingGains()
{
    const int n = m_part.samplesPerChannel;
    const double rate = m_part.sampleRate;
    EvaluationWorkspace::GainTable &table = m_workspace->aWeightingTable();
    if (table.isFor(n, rate))
        return;
    table.forget();
    const int half = n / 2;
    table.gains.assign(size_t(qMax(half, 1)), 1.0);
    const int parts = maxWorkers();
    runParallel(parts, parts, [&table, n, half, parts, rate](int, int part) {
        const qint64 first = qint64(half) * part / parts;
        const qint64 last = qint64(half) * (part + 1) / parts - 1;
        Dsp::fillAWeightingGains(table.gains.data(), n, rate, int(first), int(last));
    });
    table.samples = n;
    table.rate = rate;
}

void RecordEvaluator::computeALevel(int channel, int worker)
{
    const int n = m_part.samplesPerChannel;
    const double *x = m_part.samples[channel].get();
    m_part.soundWritten[channel] = true;
    m_part.soundValues[channel] = SoundValues();
    // The level needs its 20 edge values on each side; shorter recordings get none.
    if (!x || n < Dsp::kLevelEdgeValues)
        return;
    LargeArray::Ptr<double> level = LargeArray::make<double>(size_t(n));
    if (!level)
        throw std::bad_alloc();
    double *weighted = m_workspace->signal(worker, n);
    RealFft &work = m_workspace->transforms(worker, n);
    const EvaluationWorkspace::GainTable &table = m_workspace->aWeightingTable();
    const std::vector<double> *gains = table.isFor(n, m_part.sampleRate) ? &table.gains : nullptr;
    if (!Dsp::aWeightedSignal(x, n, m_part.sampleRate, weighted, work, gains))
        return;
    SoundValues &values = m_part.soundValues[channel];
    values.maxDbA = Dsp::fastLevel(weighted, n, m_part.sampleRate, level.get());
    double peak = 0.0;
    for (int k = 0; k < n; ++k)
        peak = std::max(peak, std::fabs(x[k]));
    values.peakPa = peak;
    m_part.soundLevel[channel] = std::move(level);
}

void RecordEvaluator::computeMainFrequencies(int samplesPerChannel)
{
    const int workers = qMin(maxWorkers(), qMax(1, m_part.channelCount));
    runParallel(m_part.channelCount, workers, [&](int worker, int c) {
        const double *x = m_part.samples[c].get();
        ChannelValues &values = m_part.values[c];
        if (samplesPerChannel >= 1 && x) {
            RealFft &work = m_workspace->transforms(worker, samplesPerChannel);
            values.fftMainHz = Dsp::fftMainFrequency(x, samplesPerChannel, m_part.sampleRate, work);
        }
        Dsp::peakAndHalfWave(x, samplesPerChannel, m_part.sampleRate, m_part.preTriggerUs, &values);
    });
}
