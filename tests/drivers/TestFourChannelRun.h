#pragma once

#include <QObject>

// A run of each four-channel kind from the finder to the saved record: the
// acquisition thread records "Onece" from a simulated instrument, and the
// record reads back through the file source with the instrument's waveform.
class TestFourChannelRun : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void onceRunSavesWhatTheInstrumentMeasured_data();
    void onceRunSavesWhatTheInstrumentMeasured();
    void zeroCalRunTakesTheMeanAsZeroOffset();
};
