#pragma once

#include "drivers/FourChannelDevice.h"

// The four-channel 24-bit instrument of product id 9192. Its configuration
// write sends a fixed page of its own.
class BlastNewTenvor : public FourChannelDevice
{
public:
    BlastNewTenvor(const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport = nullptr);

    // Sends the fixed page (0xF5 at 0, 0x01 at 511, 0x0A at 1023, zeros
    // elsewhere); 0 or -1. Called on request only: constructing the driver
    // leaves the instrument's page as it is.
    int writeConfig() override;
    static QByteArray fixedPage();

    // One BlastNewTenvor per USB drive of product id 9192, appended to
    // devices; returns how many.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);
};
