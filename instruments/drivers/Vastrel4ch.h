#pragma once

#include "drivers/FourChannelDevice.h"

// The four-channel 24-bit instrument of product id 9190 on its own. It writes
// back its configuration page with the body rebuilt from its channels.
class Vastrel4ch : public FourChannelDevice
{
public:
    Vastrel4ch(const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport = nullptr);

    // The information copy, then the body rebuilt from the record and the
    // channels' ranges, with the sensors' sensitivities; 0 or -1.
    int writeConfig() override;
    // The page writeConfig sends.
    QByteArray pageToWrite();

    // One Vastrel4ch per USB drive of product id 9190, appended to devices;
    // returns how many.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);
};
