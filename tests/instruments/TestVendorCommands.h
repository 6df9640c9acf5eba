#pragma once

#include <QObject>

// The one-command operations of the USB-drive instruments: block layouts,
// reply decoding and the counter commands of the kinds that have them.
class TestVendorCommands : public QObject
{
    Q_OBJECT
private slots:
    void setClockSendsBigEndianYear();
    void readClockDecodesTheReply();
    void failedClockReadKeepsTheRecord();
    void counterBlocks();
    void bytesReadyDecoding_data();
    void bytesReadyDecoding();
    void statusByteAndSampleRead();
    void kindsWithoutCounterSendNothing();
    void kindsWithCounter();
    void unpluggedInstrumentFailsItsCheck();
};
