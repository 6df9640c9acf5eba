#pragma once

#include "transport/UsbDriveListing.h"

#include <QString>
#include <QVector>

// The USB ids of the instruments: one vendor, a product id per kind.
namespace UsbInstrumentId {
const QLatin1String kVendor("5188");
const QLatin1String kVastrel("9188"); // VastrelDevice
const QLatin1String kVastrelUnit("9190"); // a Vastrel16ch unit; also Vastrel4ch
const QLatin1String kMcLowSpeed("9191"); // McLowSpeed
const QLatin1String kBlastNewTenvor("9192");
} // namespace UsbInstrumentId

// Fills list with the instrument nodes on USB devices of this PC (through
// the installed listing) and returns their number.
int findUsbDrives(QVector<UsbDriveEntry> *list);

// True when the id starts with "USB\VID", case ignored.
bool isUsbDeviceId(const QString &id);

// True when an id of the shape "USB\VID_vvvv&PID_pppp\..." carries the
// instruments' vendor id at characters 8-11 and productId at 17-20. An id
// shorter than 21 characters matches nothing.
bool matchesInstrumentId(const QString &parentId, const QString &productId);
