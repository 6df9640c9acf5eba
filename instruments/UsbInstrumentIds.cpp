/*
 * Collects instrument drives through the platform's listing and matches USB device ids against the
 * instruments' vendor and product ids by fixed character positions.
 */
#include "UsbInstrumentIds.h"

#include "transport/InstrumentPlatform.h"

int findUsbDrives(QVector<UsbDriveEntry> *list)
{
    if (!list)
        return 0;
    const QVector<UsbDriveEntry> found = InstrumentPlatform::driveListing().listUsbDrives();
    *list += found;
    // Returns only the number found now; entries already in the list are kept and not counted.
    return found.size();
}

bool isUsbDeviceId(const QString &id)
{
    return id.startsWith(QLatin1String("USB\\VID"), Qt::CaseInsensitive);
}

bool matchesInstrumentId(const QString &parentId, const QString &productId)
{
    if (parentId.size() < 21)
        return false;
    // In "USB\VID_5188&PID_9191\...", "USB\VID_" takes characters 0-7, so 8-11 hold 5188, "&PID_"
    // takes 12-16 and 17-20 hold 9191.
    return parentId.midRef(8, 4).compare(UsbInstrumentId::kVendor, Qt::CaseInsensitive) == 0
        && parentId.midRef(17, 4).compare(productId, Qt::CaseInsensitive) == 0;
}
