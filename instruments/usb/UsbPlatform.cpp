#include "usb/UsbPlatform.h"

#include "usb/LibusbBus.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"

#include <atomic>

namespace {

SimulatedUsbBus *makeBenchBus()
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

struct Services
{
    SimulatedUsbBus *bench = makeBenchBus();
    LibusbBus systemBus { CyusbId::kVendor, CyusbId::kProduct };
    UsbBus *defaultBus = bench ? static_cast<UsbBus *>(bench) : &systemBus;
    std::atomic<UsbBus *> bus { defaultBus };
};

Services &services()
{
    static Services s;
    return s;
}

} // namespace

UsbBus &UsbPlatform::bus()
{
    return *services().bus.load();
}

void UsbPlatform::install(UsbBus *bus)
{
    Services &s = services();
    s.bus.store(bus ? bus : s.defaultBus);
}

SimulatedUsbBus *UsbPlatform::benchBus()
{
    return services().bench;
}
