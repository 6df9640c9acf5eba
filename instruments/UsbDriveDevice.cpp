/*
 * Implements TDeviceAbstract for USB-drive instruments by building a VendorCommands on the current
 * device path for each call and passing the call through. When constructed WithoutCounter, the
 * counter methods return 0 without sending anything and statusText is empty. The sample count is
 * also kept in sampleTotal, which sampleCount reports.
 */
#include "UsbDriveDevice.h"

UsbDriveDevice::UsbDriveDevice(const QString &devicePath, CounterCommands counter, ScsiTransport *transport)
    : TDeviceAbstract(devicePath)
    , scsiTransport(transport)
    , counterCommands(counter)
{
}

// A readable clock is taken as proof of a working link; the clock read is thrown away.
int UsbDriveDevice::testLink()
{
    TDeviceClock scratch;
    return readClock(&scratch) == 0 ? 0 : -1;
}

int UsbDriveDevice::checkDevice() const
{
    // The opposite sense of testLink: 1 when the link test fails, 0 when it passes.
    return commands().testLink() != 0 ? 1 : 0;
}

int UsbDriveDevice::dataAvailable()
{
    return commands().dataAvailable();
}

int UsbDriveDevice::readSamples(char *destination, int length)
{
    return commands().readSamples(destination, length);
}

int UsbDriveDevice::sendPrepare(int value)
{
    return commands().sendPrepare(value);
}

int UsbDriveDevice::prepareAcq()
{
    // Arming is the prepare command with the value 1.
    return sendPrepare(1);
}

int UsbDriveDevice::startAcq()
{
    return commands().startAcq();
}

int UsbDriveDevice::readClock(TDeviceClock *clock)
{
    return commands().readClock(clock);
}

int UsbDriveDevice::setClock(TDeviceClock *clock)
{
    if (!clock)
        return -1;
    return commands().setClock(*clock);
}

int UsbDriveDevice::hasAcqCounter()
{
    return counterCommands == WithCounter ? 1 : 0;
}

int UsbDriveDevice::setSampleCount(int count)
{
    if (counterCommands == WithoutCounter)
        return 0;
    sampleTotal = count; // kept even when the command fails
    return commands().setSampleCount(count);
}

int UsbDriveDevice::sampleCount()
{
    // A device without a counter always reports a count of 1.
    return counterCommands == WithCounter ? sampleTotal : 1;
}

int UsbDriveDevice::setAcqCounter(int counter)
{
    if (counterCommands == WithoutCounter)
        return 0;
    return commands().setAcqCounter(counter);
}

int UsbDriveDevice::readAcqCounter()
{
    if (counterCommands == WithoutCounter)
        return 0;
    return commands().readAcqCounter();
}

QString UsbDriveDevice::statusText() const
{
    if (counterCommands == WithoutCounter)
        return QString();
    // A failed read gives -1, which counterText shows as 0 acquisitions.
    return VendorCommands::counterText(commands().readAcqCounter());
}
