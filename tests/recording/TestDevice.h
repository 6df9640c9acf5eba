/*
 * Declares the Qt Test slots for the recording source base: defaults, sample counts, buffer size,
 * save names, device info, units, axes and shared settings.
 */
#pragma once

#include <QObject>

class TestDevice : public QObject
{
    Q_OBJECT
private slots:
    void newSourceDefaults();
    void samplesPerChannel_data();
    void samplesPerChannel();
    void dataBytesCountsSwitchedOnChannels();
    void saveFileName_data();
    void saveFileName();
    void deviceInfoKeepsEightCharacters();
    void unitsFollowTheSensor();
    void axesFollowRateAndPreTrigger();
    void sharedSettingIsFreedOnce();
};
