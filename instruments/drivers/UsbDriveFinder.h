#pragma once

#include "transport/UsbDriveListing.h"

#include <QString>
#include <QVector>

#include <functional>

class TDeviceAbstract;
struct SensorRecord;

// The finder every single-drive instrument kind shares: list the USB drives,
// keep those whose USB id carries the instruments' vendor and the kind's
// product id, and make one driver per drive. It sends no command: whether an
// instrument answers is found out when it is used.
class UsbDriveFinder
{
public:
    using DriverFactory = std::function<TDeviceAbstract *(const QString &drivePath, QVector<SensorRecord *> *sensors)>;

    // The listed drives of one product id, in listing order.
    static QVector<UsbDriveEntry> matchingDrives(const QString &productId);

    // Appends one driver made by create per matching drive to devices, in
    // listing order, and returns how many were appended.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors, const QString &productId,
        const DriverFactory &create);

    // The same for a driver class constructed from (drivePath, sensors).
    template <class Driver>
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors, const QString &productId)
    {
        return find(devices, sensors, productId, [](const QString &path, QVector<SensorRecord *> *table) {
            return static_cast<TDeviceAbstract *>(new Driver(path, table));
        });
    }
};
