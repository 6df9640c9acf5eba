// The finder of multi-unit instruments: every USB drive of the unit's
// product id is a unit; units are grouped into sets by their page heads.

#include "drivers/Vastrel16ch.h"

#include "UsbInstrumentIds.h"
#include "drivers/Vastrel16chUnitSets.h"
#include "page/ConfigPage.h"

int Vastrel16ch::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    QVector<UsbDriveEntry> drives;
    findUsbDrives(&drives);
    QVector<Vastrel16chUnitSets::Unit> units;
    for (const UsbDriveEntry &drive : qAsConst(drives)) {
        if (!matchesInstrumentId(drive.parentId, UsbInstrumentId::kVastrelUnit))
            continue;
        Vastrel16chUnitSets::Unit unit;
        unit.path = drive.devicePath;
        unit.page = QByteArray(ConfigPage::kBytes, '\0');
        // A failed read leaves the page zero: the unit then stands alone.
        if (VendorCommands(unit.path).readPage(reinterpret_cast<unsigned char *>(unit.page.data())) != 0)
            unit.page.fill('\0');
        units.append(unit);
    }
    const QVector<Vastrel16chUnitSets::Source> sources = Vastrel16chUnitSets::group(units);
    for (const Vastrel16chUnitSets::Source &source : sources)
        devices.append(new Vastrel16ch(source.paths, source.count, sensors));
    return sources.size();
}
