#pragma once
// Why an analysis of the loaded recording produced no curve. The dialogs
// turn each reason into a line of their text area and show an empty plot.

enum class AnalysisOutcome {
    Done,
    TooFewSamples, // not enough samples per channel for this analysis
    RateTooLow, // no usable sample rate (at most 3 Hz for the integral)
    NoBinAbove3Hz, // the spectrum has no bin above the 3 Hz edge
    NoLevel, // every bin has zero magnitude: no level in dB
    NoLevelSeries // the record holds no sound level series for the channel
};
