#pragma once

#include <memory>

class UsbDeviceLink;

// The devices that may be the CyUSB instrument. The libusb side lists the
// instrument's vendor and product id; a simulated bus lists what a test put on it.
class UsbBus
{
public:
    virtual ~UsbBus() = default;
    virtual int deviceCount() = 0;
    // Opens the device at index; null when it cannot be opened. The caller owns the link.
    virtual std::unique_ptr<UsbDeviceLink> open(int index) = 0;
};
