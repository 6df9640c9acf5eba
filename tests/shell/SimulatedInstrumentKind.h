/*
 * Builds the simulated buses for the instrument kind chosen at construction, then installs this
 * object's buses as the instrument and USB platforms. Because the platforms are given pointers to
 * scsi and usb, this object has to outlive every use of those platforms in the test.
 */
#pragma once
// One simulated instrument of each kind the acquisition drives, on the
// simulated SCSI and USB buses, installed as the platform's for one test.

#include <memory>

#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedSetUnit.h"
#include "transport/SimulatedVastrelUnit.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"
#include "usb/UsbPlatform.h"

enum class Kind { TwoChannel, FourChannel, UnitSet, LowSpeed, Cyusb };

struct SimulatedInstrumentKind
{
    SimulatedScsiBus scsi;
    SimulatedUsbBus usb;
    // Set only for the Cyusb kind; it stays null for every SCSI kind.
    SimulatedCyusbInstrument *cyusb = nullptr;

    explicit SimulatedInstrumentKind(Kind kind)
    {
        // Each single-unit SCSI kind attaches one device at "sim/sg0"; UnitSet attaches sim/sg0 to
        // sim/sg3.
        switch (kind) {
        case Kind::TwoChannel:
            SimulatedVastrelUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188")));
            break;
        case Kind::FourChannel:
            SimulatedFourChannelUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9192")));
            break;
        case Kind::UnitSet:
            // Sixteen channels: four units of four.
            for (int i = 0; i < 4; ++i) {
                SimulatedFourChannelUnit::Identity identity;
                // Each of the four units gets the same totals and its own unitIndex, 0 to 3.
                identity.units = 4;
                identity.channels = 16;
                identity.unitIndex = i;
                SimulatedSetUnit::install(
                    scsi.attach(QStringLiteral("sim/sg%1").arg(i), QStringLiteral("9190")), identity);
            }
            break;
        case Kind::LowSpeed:
            SimulatedMcLowSpeedUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9191")));
            break;
        case Kind::Cyusb:
            cyusb = usb.attach(std::make_unique<SimulatedCyusbInstrument>());
            break;
        }
        // Both platforms are installed for every kind, so the bus a kind does not use is left
        // empty.
        InstrumentPlatform::install(&scsi);
        UsbPlatform::install(&usb);
    }
};
