#pragma once

#include "TDeviceAbstract.h"
#include "VendorCommands.h"

// What every USB-drive instrument driver does with one vendor command: the
// link test, the clock, the arming steps, bytes ready and the sample read,
// and, for the kinds that count their acquisitions, the counter commands.
// The drivers derive from it and add their pages, parameter blocks and
// sample conversion.
class UsbDriveDevice : public TDeviceAbstract
{
    Q_DECLARE_TR_FUNCTIONS(UsbDriveDevice)
public:
    enum CounterCommands { WithoutCounter, WithCounter };

    // devicePath: the instrument node the commands go to.
    UsbDriveDevice(const QString &devicePath, CounterCommands counter, ScsiTransport *transport = nullptr);

    int testLink() override;
    int checkDevice() const override;
    int dataAvailable() override;
    int readSamples(char *destination, int length) override;
    int prepareAcq() override;
    int startAcq() override;
    int readClock(TDeviceClock *clock) override;
    int setClock(TDeviceClock *clock) override;
    int hasAcqCounter() override;
    int setSampleCount(int count) override;
    int sampleCount() override;
    int setAcqCounter(int counter) override;
    int readAcqCounter() override;
    QString statusText() const override;

    int sendPrepare(int value);
    // The commands on the current device path.
    VendorCommands commands() const { return VendorCommands(devicePath(), scsiTransport); }

private:
    ScsiTransport *scsiTransport = nullptr;
    CounterCommands counterCommands;
    int sampleTotal = 1;
};
