/*
 * Holds the simulated instruments a test attached and serves them by index. open() hands out a
 * fresh link to the chosen instrument unless the test refused that index, and notes each
 * successful open in order.
 */
#include "usb/SimulatedUsbBus.h"

#include "usb/SimulatedCyusbInstrument.h"

SimulatedUsbBus::SimulatedUsbBus() = default;
SimulatedUsbBus::~SimulatedUsbBus() = default;

SimulatedCyusbInstrument *SimulatedUsbBus::attach(std::unique_ptr<SimulatedCyusbInstrument> instrument)
{
    instruments.push_back(std::move(instrument));
    return instruments.back().get();
}

SimulatedCyusbInstrument *SimulatedUsbBus::instrument(int index) const
{
    // Indexes out of range give null.
    return index >= 0 && index < int(instruments.size()) ? instruments[size_t(index)].get() : nullptr;
}

void SimulatedUsbBus::refuseOpen(int index)
{
    refused.insert(index);
}

int SimulatedUsbBus::deviceCount()
{
    return int(instruments.size());
}

std::unique_ptr<UsbDeviceLink> SimulatedUsbBus::open(int index)
{
    if (index < 0 || index >= int(instruments.size()) || refused.contains(index))
        return nullptr;
    // Opens that are refused or out of range are not recorded here.
    opened.append(index);
    return instruments[size_t(index)]->connect();
}
