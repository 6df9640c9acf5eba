#pragma once

#include "usb/UsbBus.h"

#include <cstdint>

struct libusb_context;

// The system's USB devices through libusb, filtered to one vendor and
// product id. Without a USB subsystem (or rights to it) the bus is empty.
class LibusbBus : public UsbBus
{
public:
    LibusbBus(uint16_t vendorId, uint16_t productId);
    ~LibusbBus() override;
    LibusbBus(const LibusbBus &) = delete;
    LibusbBus &operator=(const LibusbBus &) = delete;

    int deviceCount() override;
    std::unique_ptr<UsbDeviceLink> open(int index) override;

private:
    bool ready();

    uint16_t vendor;
    uint16_t product;
    libusb_context *context = nullptr;
    bool initTried = false;
};
