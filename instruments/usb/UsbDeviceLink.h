#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

// One endpoint of the device's active interface, as the descriptors list it.
struct UsbEndpoint
{
    uint8_t address = 0; // with the IN flag 0x80
    uint8_t attributes = 0; // 2: bulk
    bool in = false;
};

// The setup stage of a control transfer on endpoint 0.
struct UsbControlSetup
{
    uint8_t requestType = 0; // 0x40 vendor host-to-device, 0xC0 vendor device-to-host
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0;
};

// An opened USB device, kept open for the life of the object. The program
// uses the libusb side; tests use a simulated instrument behind the same calls.
class UsbDeviceLink
{
public:
    virtual ~UsbDeviceLink() = default;

    virtual uint16_t vendorId() const = 0;
    virtual uint16_t productId() const = 0;
    virtual QString friendlyName() const = 0;
    // Entry 0 is the control endpoint; the others come from the active interface.
    virtual QVector<UsbEndpoint> endpoints() const = 0;

    // One control transfer: host-to-device sends setup.length bytes of data,
    // device-to-host receives into data. The number of data bytes the
    // device reports moved, or -1 on failure.
    virtual int control(const UsbControlSetup &setup, unsigned char *data, int timeoutMs) = 0;
    // One bulk transfer on endpoint; the bytes actually moved, or -1.
    virtual int bulk(uint8_t endpoint, unsigned char *data, int length, int timeoutMs) = 0;
};
