/*
 * Keeps the process-wide USB bus. A lazily built UsbServices holds the bench bus, the libusb bus
 * for the CyUSB ids and the bus currently installed. The bench bus exists only when
 * BRANTEL_SIMULATED_INSTRUMENTS is defined, and bus() prefers it as default; install() swaps the
 * pointer atomically.
 */
#include "usb/UsbPlatform.h"

#include "usb/LibusbBus.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"

#include <atomic>

namespace {

SimulatedUsbBus *makeBenchUsbBus()
{
#ifdef BRANTEL_SIMULATED_INSTRUMENTS
    static SimulatedUsbBus bus;
    auto instrument = std::make_unique<SimulatedCyusbInstrument>();
    // The bench serves runs that last all day.
    instrument->setLogLimit(256);
    bus.attach(std::move(instrument));
    return &bus;
#else
    return nullptr;
#endif
}

struct UsbServices
{
    // bench must stay declared before defaultBus, which reads it during construction.
    SimulatedUsbBus *bench = makeBenchUsbBus();
    // Building this bus does not start libusb; that waits for the first count or open.
    LibusbBus systemBus { CyusbId::kVendor, CyusbId::kProduct };
    UsbBus *defaultBus = bench ? static_cast<UsbBus *>(bench) : &systemBus;
    std::atomic<UsbBus *> bus { defaultBus };
};

UsbServices &usbServices()
{
    static UsbServices s;
    return s;
}

} // namespace

UsbBus &UsbPlatform::bus()
{
    return *usbServices().bus.load();
}

void UsbPlatform::install(UsbBus *bus)
{
    UsbServices &s = usbServices();
    // Installing null restores the default bus.
    s.bus.store(bus ? bus : s.defaultBus);
}

SimulatedUsbBus *UsbPlatform::benchBus()
{
    return usbServices().bench;
}
