#include "drivers/Vastrel4ch.h"

#include "SensorRecord.h"
#include "UsbInstrumentIds.h"
#include "drivers/UsbDriveFinder.h"

#include <cmath>

Vastrel4ch::Vastrel4ch(const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport)
    : FourChannelDevice(drivePath, sensors, transport)
{
}

QByteArray Vastrel4ch::pageToWrite()
{
    rebuildPageBody();
    ConfigPage page(ConfigPage::pageToWrite(infoCopy(), storedPage()));
    // The rebuild writes 1.0 as every sensitivity; the sensors' own
    // sensitivities (as read from the instrument, or the defaults) go back
    // instead, so that a write never erases them.
    const QVector<SensorRecord *> sensors = ownSensors();
    for (int i = 0; i < ConfigPage::kChannels && i < sensors.size(); ++i) {
        const double sensitivity = sensors.at(i)->currentSensitivity();
        TDevicePageChannel channel = page.channel(i);
        channel.sensitivity = std::isfinite(sensitivity) ? sensitivity : 1.0;
        page.setChannel(i, channel);
    }
    return page.bytes();
}

int Vastrel4ch::writeConfig()
{
    const QByteArray page = pageToWrite();
    return commands().writePage(reinterpret_cast<const unsigned char *>(page.constData()));
}

int Vastrel4ch::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    return UsbDriveFinder::find<Vastrel4ch>(devices, sensors, UsbInstrumentId::kVastrelUnit);
}
