#pragma once

#include <vector>

struct LoadedRecordPart;

// Evaluates a freshly read recording in place: 3 Hz high-pass of the sound
// channels, their A-weighted Fast level (4- and 8-channel recordings), then
// every channel's FFT and half-wave main frequency, peak and mean.
// Channels are independent, so their transforms run on a few threads; the
// results do not depend on how many.
class RecordEvaluator
{
public:
    explicit RecordEvaluator(LoadedRecordPart &part) : m_part(part) {}

    void evaluate();

    void highPassSound();
    void computeSoundLevels();
    void computeALevel(int channel);
    void computeMainFrequencies(int samplesPerChannel);

    // Upper bound of worker threads (each holds one transform buffer).
    static int maxWorkers();

private:
    LoadedRecordPart &m_part;
    std::vector<double> m_aGains;
};
