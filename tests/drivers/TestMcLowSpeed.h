#pragma once

#include <QObject>

// The low-speed multi-channel driver on a simulated instrument: its
// information record and channel count, work modes, parameter blocks and
// conversion.
class TestMcLowSpeed : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void withoutPageTheDefaultsHold();
    void channelCountIsBoundedAtThePage_data();
    void channelCountIsBoundedAtThePage();
    void pageIdentityAndSettingsRecord();
    void selectionDefaults();
    void parameterBlockFields_data();
    void parameterBlockFields();
    void parameterBlockThresholdSlots();
    void writeFailuresAreReported();
    void conversionUsesItsOwnCountToVoltConstant();
    void zeroCalibrationCoversChannelsThatAreOff();
};
