#pragma once

#include <cstdint>

class UsbBus;
class SimulatedUsbBus;

// The USB ids of the CyUSB instrument.
namespace CyusbId {
constexpr uint16_t kVendor = 0x5188;
constexpr uint16_t kProduct = 0x9193;
} // namespace CyusbId

// The USB bus the CyUSB instrument is searched on. The program uses libusb,
// listing the instrument's vendor and product id; tests install a simulated
// bus. A developer build made with the CMake option
// BRANTEL_SIMULATED_INSTRUMENTS starts on a simulated bus with one instrument.
class UsbPlatform
{
public:
    static UsbBus &bus();
    // Null brings back the default. Not owned.
    static void install(UsbBus *bus);
    // The simulated bus of a developer build; null in the product.
    static SimulatedUsbBus *benchBus();
};
