#pragma once

#include <QString>
#include <QVector>

class DataProviderAbstract;
class TDeviceAbstract;
class ViewConfig;

// Settings of the tab-separated text export of a source's channels.
class FileSaveConfig
{
public:
    virtual ~FileSaveConfig() = default;

    // How a column is named from its view configuration. The view
    // configuration belongs to the views layer, which the recording core does
    // not link; whoever hands over the list also says how to name a column
    // (normally the display text, or the name when the text is empty).
    using ColumnNamer = QString (*)(const ViewConfig *config);

    double xStart = 0.0;
    double xEnd = 1.0;
    QVector<DataProviderAbstract *> *providers = nullptr; // null: the source's own providers
    QVector<TDeviceAbstract *> *devices = nullptr;
    QVector<ViewConfig *> *viewConfigs = nullptr; // column names
    ColumnNamer columnNamer = nullptr;
    QString path;
    bool includeX = true;
    bool singleRow = false;
    bool fileHead = false;
    bool limit4096 = false;
    qint32 channelsPerFile = 1;
};
