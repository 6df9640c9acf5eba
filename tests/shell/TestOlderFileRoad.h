#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVector>

#include <memory>

#include "../common/InstalledSides.h"
#include "MyMainWindow.h"
#include "RoadsSupport.h"

class TDeviceAbstract;

// The older pages' file road through the window's slots: a folder of .rvd
// and B2S recordings opened as file sources, read by the acquisition
// thread's file mode, processed, shown as wave and spectrum grids, filtered,
// stepped through, exported, and the view commands with the axis ranges.
class TestOlderFileRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFileSourceAndShowsWaveGrid();
    void physicalUnitShowsRecordedValues();
    void spectrumShowsBothGrids();
    void lowPassShowsFilterCopies();
    void rangeDialogNumbers();
    void viewCommands();
    void stepsThroughFolderIncludingB2s();
    void rejectedFilterDialogConvertsNothing();
    void saveAsOffersShownChannels();
    void unreadableFileIsReported();
    void sampleFormatsReadThroughFileSource_data();
    void sampleFormatsReadThroughFileSource();

private:
    void invoke(const char *slot);
    void tick(int menu, int entry);
    void choose(int menu, int entry);
    // A command whose result (or failure) the next wait is for.
    void command(const char *slot);
    void pick(int menu, int entry);
    bool waitForChain();
    bool waitForShown(const QString &path);
    bool waitForFailure();
    const QVector<TDeviceAbstract *> &sources();
    QString statusText();
    double yLow(int plot);
    double yHigh(int plot);

    QTemporaryDir work;
    QString folder;
    QTranslator translator;
    std::unique_ptr<MyMainWindow> window;
    ScriptedFileChooser chooser;
    InstalledSides sides { [this](BrantelPlatform::Sides &s) { s.fileChooser = &chooser; } };
    int lastShown = 0;
    QStringList lastShownPaths;
    int shownBefore = 0;
    int failures = 0;
    int failuresBefore = 0;
};
