#pragma once

#include "SourceDialogFactory.h"

// Gives every recording source its channel-configuration dialog and its
// factory-settings page.
class InstrumentDialogFactory : public SourceDialogFactory
{
public:
    QDialog *createChannelDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const override;
    QDialog *createFactoryDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const override;

    // Installs the one instance for the program's life.
    static void install();
};
