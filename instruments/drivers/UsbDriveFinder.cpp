/*
 * Lists the USB drives, keeps those whose parent id matches the product id, and hands each kept
 * drive path to a factory, collecting the drivers it returns.
 */
#include "drivers/UsbDriveFinder.h"

#include "UsbInstrumentIds.h"

QVector<UsbDriveEntry> UsbDriveFinder::matchingDrives(const QString &productId)
{
    QVector<UsbDriveEntry> drives;
    // A listing that reports zero yields no drives at all.
    if (findUsbDrives(&drives) == 0)
        return {};
    QVector<UsbDriveEntry> matching;
    for (const UsbDriveEntry &entry : qAsConst(drives))
        if (matchesInstrumentId(entry.parentId, productId))
            matching.append(entry);
    return matching;
}

int UsbDriveFinder::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors,
    const QString &productId, const DriverFactory &create)
{
    if (!create)
        return 0;
    int found = 0;
    for (const UsbDriveEntry &entry : matchingDrives(productId)) {
        TDeviceAbstract *device = create(entry.devicePath, sensors);
        // A drive the factory refuses is skipped and not counted.
        if (!device)
            continue;
        devices.append(device);
        ++found;
    }
    return found;
}
