#pragma once

#include "usb/UsbBus.h"

#include <QSet>
#include <QVector>

#include <memory>
#include <vector>

class SimulatedCyusbInstrument;

// A USB bus of simulated CyUSB instruments, listed in the order attached.
class SimulatedUsbBus : public UsbBus
{
public:
    SimulatedUsbBus();
    ~SimulatedUsbBus() override;

    // The bus owns the instrument; the pointer stays valid for the bus's life.
    SimulatedCyusbInstrument *attach(std::unique_ptr<SimulatedCyusbInstrument> instrument);
    SimulatedCyusbInstrument *instrument(int index) const;
    // The device at index cannot be opened.
    void refuseOpen(int index);
    // The indexes opened so far, in order.
    QVector<int> openedIndexes() const { return opened; }

    int deviceCount() override;
    std::unique_ptr<UsbDeviceLink> open(int index) override;

private:
    std::vector<std::unique_ptr<SimulatedCyusbInstrument>> instruments;
    QSet<int> refused;
    QVector<int> opened;
};
