#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVector>

class ChannelFitMode;
class VirtualView;

// The older pages' view state of the main window: the views on show, the
// range dialog and the older file road's place in its folder. The run itself
// (instruments, threads, sources) lives in AcquisitionRun.
struct MyMainWindowPrivate
{
    QVector<VirtualView *> views;
    ChannelFitMode *channelFitMode = nullptr;
    QStringList fileNames;
    QDir folder { QString() };
    QString filePath;
    qint32 fileIndex = 0;
};
