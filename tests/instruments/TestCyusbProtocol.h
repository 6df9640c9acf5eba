#pragma once

#include <QObject>

// The CyUSB instrument's wire protocol: vendor requests, memory chunks,
// the parameter packet, the control words, the sensor block and the
// information record, against the simulated instrument and hand-made bytes.
class TestCyusbProtocol : public QObject
{
    Q_OBJECT
private slots:
    void memoryTransfersGoInChunksOf32_data();
    void memoryTransfersGoInChunksOf32();
    void fixedRequestsAndReadyFlag();
    void replyNeverOverrunsTheCallersBuffer();
    void failedChunkEndsTheTransfer();
    void lastBulkEndpointOfEachDirectionServes();
    void shortBulkReadReportsTheBytesMoved();
    void controlWordRequests_data();
    void controlWordRequests();
    void controlWordBits();
    void parameterPacketOfTheWorkedExample();
    void triggerThresholds_data();
    void triggerThresholds();
    void freshSensorBlockLayout();
    void sensorTextsAreCutAndPadded();
    void informationRecordDefaults_data();
    void informationRecordDefaults();
};
