/*
 * Declares the Qt Test slots for the reading thread: calibration per unit, sample size, cut last
 * frames, failed and repeated reads, channel counts, and refused headers or memory.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestDataProThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void calibratesIntoTheChosenUnit_data();
    void calibratesIntoTheChosenUnit();
    void samplesAreAlwaysFourBytes();
    void incompleteLastFrameIsIgnored();
    void failedReadKeepsThePreviousRecording();
    void secondStartWhileReadingIsIgnored();
    void fewerChannelsLeaveLaterSlots();

    void hugeClaimedHeaderIsRefusedWithoutReadingIt();
    void exhaustedMemoryRefusesTheRead();

private:
    QTemporaryDir dir;
    QString path(const QString &name) const;
};
