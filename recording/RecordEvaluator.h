#pragma once

struct LoadedRecordPart;

// Evaluates a freshly read recording in place: 3 Hz high-pass of the sound
// channels, their A-weighted Fast level (4- and 8-channel recordings), then
// every channel's FFT and half-wave main frequency, peak and mean.
class RecordEvaluator
{
public:
    explicit RecordEvaluator(LoadedRecordPart &part) : m_part(part) {}

    void evaluate();

    void highPassSound();
    void computeSoundLevels();
    void computeALevel(int channel);
    void computeMainFrequencies(int samplesPerChannel);

private:
    LoadedRecordPart &m_part;
};
