#pragma once

class ScsiTransport;
class UsbDriveListing;
class SimulatedScsiBus;

// The transport and the listing the instruments use. The program uses SG_IO
// and sysfs; tests install a simulated bus. A developer build made with the
// CMake option BRANTEL_SIMULATED_INSTRUMENTS starts on a simulated bus with
// one instrument of each kind instead (benchBus()).
class InstrumentPlatform
{
public:
    static ScsiTransport &scsiTransport();
    static UsbDriveListing &driveListing();

    // Null arguments bring back the defaults. Not owned.
    static void install(ScsiTransport *transport, UsbDriveListing *listing);
    static void install(SimulatedScsiBus *bus);

    // The simulated instruments of a developer build; null in the product.
    static SimulatedScsiBus *benchBus();
};
