/*
 * Declares the libusb link, whose only way in is the static open(), so every instance holds an
 * opened handle.
 */
#pragma once

#include "usb/UsbDeviceLink.h"

#include <memory>

// These forward declarations keep libusb.h out of every file that includes this header.
struct libusb_device;
struct libusb_device_handle;

// A device opened through libusb with its first interface claimed.
class LibusbDeviceLink : public UsbDeviceLink
{
public:
    // Null when the device cannot be opened or its interface not claimed.
    static std::unique_ptr<LibusbDeviceLink> open(libusb_device *device);
    ~LibusbDeviceLink() override;
    // Copying is deleted because each link closes its handle on destruction, and two copies would
    // close it twice.
    LibusbDeviceLink(const LibusbDeviceLink &) = delete;
    LibusbDeviceLink &operator=(const LibusbDeviceLink &) = delete;

    uint16_t vendorId() const override { return vendor; }
    uint16_t productId() const override { return product; }
    QString friendlyName() const override { return name; }
    QVector<UsbEndpoint> endpoints() const override { return endpointList; }
    int control(const UsbControlSetup &setup, unsigned char *data, int timeoutMs) override;
    int bulk(uint8_t endpoint, unsigned char *data, int length, int timeoutMs) override;

private:
    // The constructor is private so that no link exists without having passed through open().
    explicit LibusbDeviceLink(libusb_device_handle *handle);
    void describe(libusb_device *device);
    void recordFailure(int libusbError) const;
    static void recordOpenFailure(libusb_device *device, int libusbError);

    libusb_device_handle *handle;
    // Tells the destructor whether interface 0 must be released before the handle is closed.
    bool claimed = false;
    uint16_t vendor = 0;
    uint16_t product = 0;
    QString name;
    // Filled once by describe(); endpoints() returns a copy of it.
    QVector<UsbEndpoint> endpointList;
};
