/*
 * Wraps one libusb device handle behind the UsbDeviceLink calls. open() opens the device and
 * claims interface 0, then describe() reads its ids, name and endpoints once, so the getters
 * answer from fields without touching the bus. control() and bulk() pass each transfer to libusb
 * and turn any failure into -1, recording the libusb error with InstrumentFailure under the device
 * name. Failures inside open() are recorded under the bus number and address instead, since no
 * name exists yet.
 */
#include "usb/LibusbDeviceLink.h"

#include "transport/InstrumentFailure.h"

#include <libusb.h>

#include <climits>

namespace {

// Interface 0 is the only one claimed, released and described.
constexpr int kInterface = 0;
constexpr uint8_t kEndpointDirectionIn = 0x80;
// The low two bits of bmAttributes give the transfer type, so 2 means bulk and 3 interrupt.
constexpr uint8_t kTransferTypeMask = 0x03;

QString stringDescriptor(libusb_device_handle *handle, uint8_t index)
{
    // String index 0 means the device offers no such string, so there is nothing to ask for.
    if (index == 0)
        return QString();
    unsigned char text[256] = {};
    // A negative result is a libusb error. Both it and an empty string give a null QString, which
    // lets describe() fall back to a built name.
    const int length = libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    return length > 0 ? QString::fromLatin1(reinterpret_cast<const char *>(text), length) : QString();
}

} // namespace

LibusbDeviceLink::LibusbDeviceLink(libusb_device_handle *handle)
    : handle(handle)
{
}

std::unique_ptr<LibusbDeviceLink> LibusbDeviceLink::open(libusb_device *device)
{
    libusb_device_handle *handle = nullptr;
    // A null device yields null without recording a failure, unlike the libusb failures below.
    if (!device)
        return nullptr;
    const int opened = libusb_open(device, &handle);
    // A zero result with no handle still counts as a failure and is recorded as
    // LIBUSB_ERROR_OTHER.
    if (opened != 0 || !handle) {
        recordOpenFailure(device, opened != 0 ? opened : LIBUSB_ERROR_OTHER);
        return nullptr;
    }
    // The link owns the handle from here, so the early return after a failed claim closes it
    // through the destructor.
    std::unique_ptr<LibusbDeviceLink> link(new LibusbDeviceLink(handle));
    // A kernel driver bound to the interface would see our transfers as
    // foreign; libusb gives it back when the interface is released.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    const int claim = libusb_claim_interface(handle, kInterface);
    if (claim != 0) {
        recordOpenFailure(device, claim);
        return nullptr;
    }
    // This is set only after a successful claim, so the destructor never releases an interface it
    // does not hold.
    link->claimed = true;
    // describe() runs after the claim because it needs the open handle to read the product string.
    link->describe(device);
    return link;
}

LibusbDeviceLink::~LibusbDeviceLink()
{
    if (claimed)
        libusb_release_interface(handle, kInterface);
    // The handle is closed in every case, after the release.
    libusb_close(handle);
}

void LibusbDeviceLink::describe(libusb_device *device)
{
    libusb_device_descriptor descriptor {};
    if (libusb_get_device_descriptor(device, &descriptor) == 0) {
        vendor = descriptor.idVendor;
        product = descriptor.idProduct;
        name = stringDescriptor(handle, descriptor.iProduct);
    }
    // Without a product string, the name is built from the ids in four lower-case hex digits plus
    // the bus position; vendor 0x5 shows as 0005. If the descriptor could not be read, both ids
    // stay 0.
    if (name.isEmpty())
        name = QStringLiteral("USB %1:%2 bus %3 address %4")
                   .arg(vendor, 4, 16, QLatin1Char('0'))
                   .arg(product, 4, 16, QLatin1Char('0'))
                   .arg(libusb_get_bus_number(device))
                   .arg(libusb_get_device_address(device));

    // Entry 0 stands for the control endpoint, and the list is rebuilt from scratch on each call.
    endpointList = { UsbEndpoint {} };
    libusb_config_descriptor *config = nullptr;
    // Without an active configuration, the list holds only the control entry.
    if (libusb_get_active_config_descriptor(device, &config) != 0 || !config)
        return;
    // Only alternate setting 0 of interface 0 is read, the interface that open() claimed.
    if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor &setting = config->interface[0].altsetting[0];
        for (int i = 0; i < setting.bNumEndpoints; ++i) {
            const libusb_endpoint_descriptor &e = setting.endpoint[i];
            UsbEndpoint endpoint;
            endpoint.address = e.bEndpointAddress;
            endpoint.attributes = e.bmAttributes & kTransferTypeMask;
            endpoint.in = (e.bEndpointAddress & kEndpointDirectionIn) != 0;
            endpointList.append(endpoint);
        }
    }
    libusb_free_config_descriptor(config);
}

int LibusbDeviceLink::control(const UsbControlSetup &setup, unsigned char *data, int timeoutMs)
{
    // A negative timeout is clamped to 0, which libusb treats as no time limit.
    const int moved = libusb_control_transfer(handle, setup.requestType, setup.request, setup.value, setup.index, data,
        setup.length, unsigned(qMax(0, timeoutMs)));
    // The count may fall short of setup.length; only negative libusb codes are failures.
    if (moved < 0) {
        recordFailure(moved);
        return -1;
    }
    return moved;
}

void LibusbDeviceLink::recordOpenFailure(libusb_device *device, int libusbError)
{
    // The device has no name yet at open time, so its bus number and address identify it.
    const QString where = QStringLiteral("USB bus %1 address %2")
                              .arg(libusb_get_bus_number(device))
                              .arg(libusb_get_device_address(device));
    InstrumentFailure::record(
        InstrumentFailure::fromUsb(where, libusbError, QString::fromLatin1(libusb_error_name(libusbError))));
}

void LibusbDeviceLink::recordFailure(int libusbError) const
{
    // The callers answer -1 only; the reason stays with this thread.
    InstrumentFailure::record(
        InstrumentFailure::fromUsb(name, libusbError, QString::fromLatin1(libusb_error_name(libusbError))));
}

int LibusbDeviceLink::bulk(uint8_t endpoint, unsigned char *data, int length, int timeoutMs)
{
    // Bad arguments answer -1 without recording a reason.
    if (!data || length < 0)
        return -1;
    int moved = 0;
    const int result = libusb_bulk_transfer(handle, endpoint, data, length, &moved, unsigned(qMax(0, timeoutMs)));
    // Bytes that came before a time-out are the instrument's and gone from
    // it: they are reported, so the caller keeps them.
    if (result == 0 || (result == LIBUSB_ERROR_TIMEOUT && moved > 0))
        return moved;
    // A time-out with no bytes moved is treated as a failure like any other error.
    recordFailure(result);
    return -1;
}
