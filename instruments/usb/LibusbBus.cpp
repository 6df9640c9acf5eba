#include "usb/LibusbBus.h"

#include "usb/LibusbDeviceLink.h"

#include <libusb.h>

#include <QVector>

namespace {

// The devices of the bus that carry the ids, in the order libusb lists them.
// The list holds a reference to each; free it with releaseDevices.
QVector<libusb_device *> matchingDevices(
    libusb_context *context, uint16_t vendor, uint16_t product, libusb_device ***all)
{
    QVector<libusb_device *> found;
    const ssize_t count = libusb_get_device_list(context, all);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor {};
        if (libusb_get_device_descriptor((*all)[i], &descriptor) != 0)
            continue;
        if (descriptor.idVendor == vendor && descriptor.idProduct == product)
            found.append((*all)[i]);
    }
    return found;
}

void releaseDevices(libusb_device **all)
{
    if (all)
        libusb_free_device_list(all, 1);
}

} // namespace

LibusbBus::LibusbBus(uint16_t vendorId, uint16_t productId)
    : vendor(vendorId)
    , product(productId)
{
}

LibusbBus::~LibusbBus()
{
    if (context)
        libusb_exit(context);
}

bool LibusbBus::ready()
{
    // A machine without a USB subsystem (a container, a build host) has no
    // bus to list: the search then finds nothing rather than failing.
    if (!initTried) {
        initTried = true;
        if (libusb_init(&context) != 0)
            context = nullptr;
    }
    return context != nullptr;
}

int LibusbBus::deviceCount()
{
    if (!ready())
        return 0;
    libusb_device **all = nullptr;
    const int count = matchingDevices(context, vendor, product, &all).size();
    releaseDevices(all);
    return count;
}

std::unique_ptr<UsbDeviceLink> LibusbBus::open(int index)
{
    if (!ready())
        return nullptr;
    libusb_device **all = nullptr;
    const QVector<libusb_device *> found = matchingDevices(context, vendor, product, &all);
    std::unique_ptr<UsbDeviceLink> link;
    if (index >= 0 && index < found.size())
        link = LibusbDeviceLink::open(found.at(index));
    releaseDevices(all);
    return link;
}
