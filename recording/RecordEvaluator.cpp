/*
 * Runs the evaluation steps over a loaded part in a fixed order, and runParallel shares each
 * step's channels out to worker threads. Each worker index picks its own transform and signal
 * memory from the workspace. A workspace is created here when the caller passes none.
 */
#include "RecordEvaluator.h"

#include "Dsp.h"
#include "EvaluationWorkspace.h"
#include "LoadedRecordPart.h"
#include "ParallelChannels.h"

#include <QThread>

#include <cmath>
#include <new>

RecordEvaluator::RecordEvaluator(LoadedRecordPart &part, EvaluationWorkspace *workspace)
    : recordPart(part)
    , evaluationWorkspace(workspace)
{
    if (!evaluationWorkspace) {
        ownWorkspace = std::make_unique<EvaluationWorkspace>();
        evaluationWorkspace = ownWorkspace.get();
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
    // The high-pass rewrites the sound channels in place, so the levels and main frequencies
    // computed after it see the filtered samples.
    highPassSound();
    computeSoundLevels();
    computeMainFrequencies(recordPart.samplesPerChannel);
}

void RecordEvaluator::highPassSound()
{
    const int n = recordPart.samplesPerChannel;
    // The negated test also turns away a NaN rate.
    if (n < 1 || !(recordPart.sampleRate > 0.0))
        return;
    const int soundChannels = (recordPart.channelCount + 0) / 4; // positions 3, 7, ...
    // With eight channels, items 0 and 1 filter channels 3 and 7.
    runParallel(soundChannels, maxWorkers(), [this, n](int worker, int item) {
        Dsp::highPass(recordPart.samples[4 * item + 3].get(), n, recordPart.sampleRate,
            evaluationWorkspace->transforms(worker, n));
    });
}

void RecordEvaluator::computeSoundLevels()
{
    if (recordPart.channelCount != 4 && recordPart.channelCount != 8)
        return;
    fillAWeightingGains();
    const int levels = recordPart.channelCount / 4;
    runParallel(levels, maxWorkers(), [this](int worker, int item) { computeALevel(4 * item + 3, worker); });
}

// The gain table is the same for both channels and for every later read of
// the same length and rate, so the workspace keeps it; its bins are filled
// in parts.
void RecordEvaluator::fillAWeightingGains()
{
    const int n = recordPart.samplesPerChannel;
    const double rate = recordPart.sampleRate;
    EvaluationWorkspace::GainTable &table = evaluationWorkspace->aWeightingTable();
    if (table.isFor(n, rate))
        return;
    table.forget();
    const int half = n / 2;
    table.gains.assign(size_t(qMax(half, 1)), 1.0);
    const int parts = maxWorkers();
    runParallel(parts, parts, [&table, n, half, parts, rate](int, int part) {
        // Example: n = 2000 with two parts gives half = 1000, so part 0 fills bins 0 .. 499 and
        // part 1 fills bins 500 .. 999. For n = 1 every part's range is empty and the single gain
        // stays 1.0.
        const qint64 first = qint64(half) * part / parts;
        const qint64 last = qint64(half) * (part + 1) / parts - 1;
        Dsp::fillAWeightingGains(table.gains.data(), n, rate, int(first), int(last));
    });
    // The length and rate are recorded only after every part has run, so a fill that throws leaves
    // them unrecorded.
    table.samples = n;
    table.rate = rate;
}

void RecordEvaluator::computeALevel(int channel, int worker)
{
    const int n = recordPart.samplesPerChannel;
    const double *x = recordPart.samples[channel].get();
    // The channel is marked written and reset before any early return, so a channel that is too
    // short or cannot be weighted ends up with default values rather than those of the last read.
    recordPart.soundWritten[channel] = true;
    recordPart.soundValues[channel] = SoundValues();
    // The level needs its 20 edge values on each side; shorter recordings get none.
    if (!x || n < Dsp::kLevelEdgeValues)
        return;
    LargeArray::Ptr<double> level = LargeArray::make<double>(size_t(n));
    // Thrown so that runParallel stops the remaining channels and passes the failure on to the
    // caller.
    if (!level)
        throw std::bad_alloc();
    double *weighted = evaluationWorkspace->signal(worker, n);
    RealFft &work = evaluationWorkspace->transforms(worker, n);
    const EvaluationWorkspace::GainTable &table = evaluationWorkspace->aWeightingTable();
    // When no table matches this length and rate, as when this is called without
    // computeSoundLevels, the gains are passed as null.
    const std::vector<double> *gains = table.isFor(n, recordPart.sampleRate) ? &table.gains : nullptr;
    if (!Dsp::aWeightedSignal(x, n, recordPart.sampleRate, weighted, work, gains))
        return;
    SoundValues &values = recordPart.soundValues[channel];
    values.maxDbA = Dsp::fastLevel(weighted, n, recordPart.sampleRate, level.get());
    double peak = 0.0;
    // The peak is taken from the channel's own samples, which are already high-passed when
    // evaluate ran, not from the weighted signal.
    for (int k = 0; k < n; ++k)
        peak = std::max(peak, std::fabs(x[k]));
    values.peakPa = peak;
    // The level array replaces the channel's earlier one only once the computation has succeeded.
    recordPart.soundLevel[channel] = std::move(level);
}

void RecordEvaluator::computeMainFrequencies(int samplesPerChannel)
{
    const int workers = qMin(maxWorkers(), qMax(1, recordPart.channelCount));
    runParallel(recordPart.channelCount, workers, [&](int worker, int c) {
        const double *x = recordPart.samples[c].get();
        ChannelValues &values = recordPart.values[c];
        // Without samples, the FFT main frequency keeps its earlier value.
        if (samplesPerChannel >= 1 && x) {
            RealFft &work = evaluationWorkspace->transforms(worker, samplesPerChannel);
            values.fftMainHz = Dsp::fftMainFrequency(x, samplesPerChannel, recordPart.sampleRate, work);
        }
        Dsp::peakAndHalfWave(x, samplesPerChannel, recordPart.sampleRate, recordPart.preTriggerUs, &values);
    });
}
