/*
 * Drives the four-channel instrument found by its USB product id. Everything except the
 * configuration write comes from FourChannelDevice; that write replaces the instrument's page with
 * one fixed page, built fresh on each call.
 */
#include "drivers/BlastNewTenvor.h"

#include "UsbInstrumentIds.h"
#include "drivers/UsbDriveFinder.h"

BlastNewTenvor::BlastNewTenvor(const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport)
    : FourChannelDevice(drivePath, sensors, transport)
{
}

QByteArray BlastNewTenvor::fixedPage()
{
    QByteArray page(ConfigPage::kBytes, '\0');
    page[0] = char(0xF5);
    page[511] = char(0x01);
    page[1023] = char(0x0A);
    return page;
}

int BlastNewTenvor::writeConfig()
{
    const QByteArray page = fixedPage();
    return commands().writePage(reinterpret_cast<const unsigned char *>(page.constData()));
}

int BlastNewTenvor::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    return UsbDriveFinder::find<BlastNewTenvor>(devices, sensors, UsbInstrumentId::kBlastNewTenvor);
}
