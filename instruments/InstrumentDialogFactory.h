#pragma once

#include "platform/SourceDialogFactory.h"

// Gives every recording source its channel-configuration dialog and its
// factory-settings page. The shell installs one for the program's life.
class InstrumentDialogFactory : public SourceDialogFactory
{
public:
    QDialog *createChannelDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const override;
    QDialog *createFactoryDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const override;
};
