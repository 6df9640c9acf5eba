#pragma once

#include <QObject>

// The two drivers' finders against a fake sysfs tree and a simulated bus,
// and a whole run of each kind: found, armed in "Onece", recorded by the
// acquisition thread, saved and read back through the file source.
class TestDriveRuns : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void findersTakeTheirKindFromTheSysfsTree();
    void findersKeepListingOrderOnTheBus();
    void onceRunSavesWhatTheInstrumentMeasured_data();
    void onceRunSavesWhatTheInstrumentMeasured();
};
