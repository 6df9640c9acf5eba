/*
 * Each call creates a new dialog for the given source and sensor list: DeviceChannelConfigDialog
 * for channels, VastrelFactorySetWidget for factory settings.
 */
#include "InstrumentDialogFactory.h"

#include "dialogs/DeviceChannelConfigDialog.h"
#include "dialogs/VastrelFactorySetWidget.h"

QDialog *InstrumentDialogFactory::createChannelDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const
{
    return new DeviceChannelConfigDialog(source, sensors);
}

QDialog *InstrumentDialogFactory::createFactoryDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const
{
    return new VastrelFactorySetWidget(source, sensors);
}
