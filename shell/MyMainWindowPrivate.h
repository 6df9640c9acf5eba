#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVector>

class acqThread;
class dataDspThread;
class ChannelFitMode;
class DataProviderAbstract;
class TDeviceAbstract;
class VirtualView;
struct SensorRecord;

// The instrument-era state of the main window: the device lists of the older
// pages, the two worker threads and the older file road's position. Created
// once by the window and kept for the life of the process.
struct MyMainWindowPrivate
{
    using DeviceList = QVector<TDeviceAbstract *>;

    QVector<SensorRecord *> *sensors = nullptr;
    DeviceList *foundDevices = new DeviceList;
    DeviceList *selectedDevices = new DeviceList;
    DeviceList *fileSources = new DeviceList;
    DeviceList *fileRunSources = new DeviceList;
    DeviceList *conversionDevices = new DeviceList;
    DeviceList *currentDevices = selectedDevices;
    acqThread *acqWorker = nullptr;
    dataDspThread *dspWorker = nullptr;
    QVector<VirtualView *> views;
    QVector<DataProviderAbstract *> providers;
    bool running = false;
    qint32 acqMode = 1;
    qint32 acqState = 0;
    ChannelFitMode *channelFitMode = nullptr;
    QStringList fileNames;
    QDir folder { QString() };
    QString filePath;
    qint32 fileIndex = 0;
    QString dataPath;
    QString fileSuffix;
};
