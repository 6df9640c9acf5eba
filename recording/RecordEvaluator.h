#pragma once

#include <memory>

class EvaluationWorkspace;
struct LoadedRecordPart;

// Evaluates a freshly read recording in place: 3 Hz high-pass of the sound
// channels, their A-weighted Fast level (4- and 8-channel recordings), then
// every channel's FFT and half-wave main frequency, peak and mean.
// Channels are independent, so their transforms run on a few threads; the
// results do not depend on how many. Throws std::bad_alloc when memory for
// a result or for the work runs out (the read is then refused).
class RecordEvaluator
{
public:
    // workspace: work memory kept across reads, or null to use memory of its own.
    explicit RecordEvaluator(LoadedRecordPart &part, EvaluationWorkspace *workspace = nullptr);
    ~RecordEvaluator();

    void evaluate();

    void highPassSound();
    void computeSoundLevels();
    void computeALevel(int channel, int worker = 0);
    void computeMainFrequencies(int samplesPerChannel);

    // Upper bound of worker threads (each holds one transform work area).
    static int maxWorkers();

private:
    void fillAWeightingGains();

    LoadedRecordPart &recordPart;
    std::unique_ptr<EvaluationWorkspace> ownWorkspace;
    EvaluationWorkspace *evaluationWorkspace;
};
