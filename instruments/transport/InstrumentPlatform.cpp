/*
 * Holds the process-wide SCSI transport and drive listing that InstrumentPlatform hands to the
 * instrument code. A function-local Services object is built on first use. When the
 * simulated-instruments build option is set, it creates the bench bus and uses it for both
 * defaults; otherwise the defaults are the SG_IO transport and the sysfs listing. install() swaps
 * the current pointers atomically, and a null argument falls back to the matching default, so a
 * caller on any thread gets either the old or the new object.
 */
#include "transport/InstrumentPlatform.h"

#include "transport/SgioScsiTransport.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedSetUnit.h"
#include "transport/SimulatedVastrelUnit.h"
#include "transport/SysfsUsbDriveListing.h"

#include <atomic>

namespace {

SimulatedScsiBus *makeBenchBus()
{
#ifdef BRANTEL_SIMULATED_INSTRUMENTS
    // A function-local static, so the bus and its four instruments are built once, on the first
    // call, and live until the program exits.
    static SimulatedScsiBus bus;
    // The bench serves runs that last all day.
    bus.setLogLimit(256);
    SimulatedVastrelUnit::install(bus.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188")));
    SimulatedSetUnit::install(bus.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190")), {});
    SimulatedMcLowSpeedUnit::install(bus.attach(QStringLiteral("sim/sg2"), QStringLiteral("9191")));
    SimulatedFourChannelUnit::install(bus.attach(QStringLiteral("sim/sg3"), QStringLiteral("9192")));
    return &bus;
#else
    return nullptr;
#endif
}

struct Services
{
    SimulatedScsiBus *bench = makeBenchBus();
    SgioScsiTransport systemTransport;
    SysfsUsbDriveListing systemListing;
    // Members initialize in declaration order, so bench is already set when these two read it. The
    // bench, when there is one, serves as both the transport and the listing.
    ScsiTransport *defaultTransport = bench ? static_cast<ScsiTransport *>(bench) : &systemTransport;
    UsbDriveListing *defaultListing = bench ? static_cast<UsbDriveListing *>(bench) : &systemListing;
    // Commands come from the GUI and the acquisition thread.
    std::atomic<ScsiTransport *> transport { defaultTransport };
    std::atomic<UsbDriveListing *> listing { defaultListing };
};

Services &services()
{
    // Built on first use, so makeBenchBus runs then, not at static initialization.
    static Services s;
    return s;
}

} // namespace

ScsiTransport &InstrumentPlatform::scsiTransport()
{
    return *services().transport.load();
}

UsbDriveListing &InstrumentPlatform::driveListing()
{
    return *services().listing.load();
}

void InstrumentPlatform::install(ScsiTransport *transport, UsbDriveListing *listing)
{
    Services &s = services();
    // Only the pointer is stored, so the installed object must outlive its use. A thread that
    // loaded the old pointer just before may still be using it.
    s.transport.store(transport ? transport : s.defaultTransport);
    s.listing.store(listing ? listing : s.defaultListing);
}

void InstrumentPlatform::install(SimulatedScsiBus *bus)
{
    install(bus, bus);
}

SimulatedScsiBus *InstrumentPlatform::benchBus()
{
    return services().bench;
}
