#pragma once

#include <QVector>

class QDialog;
class TDeviceAbstract;
struct SensorRecord;

// Makes the two dialogs every recording source owns: the channel
// configuration and the factory settings. The dialogs are instrument widgets,
// so the recording model only knows this interface; the program installs the
// instruments' factory at start-up (BrantelPlatform). Without one, sources
// have no dialogs.
class SourceDialogFactory
{
public:
    virtual ~SourceDialogFactory() = default;

    virtual QDialog *createChannelDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const = 0;
    virtual QDialog *createFactoryDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors) const = 0;
};
