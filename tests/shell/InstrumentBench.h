#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "../common/InstalledSides.h"
#include "RunSource.h"
#include "platform/FileChooser.h"

class MyMainWindow;
class MyMenuManage;
class AcquisitionRun;

// Answers the save-folder question with a prepared folder (empty: cancelled).
class FolderChooser : public FileChooser
{
public:
    QString folderAnswer;
    QString askedCaption;
    QString askedStart;

    Choice chooseRecording(QWidget *, const QString &) override { return Choice(); }
    QString chooseFolder(QWidget *, const QString &caption, const QString &start) override
    {
        askedCaption = caption;
        askedStart = start;
        return folderAnswer;
    }
};

// A main window whose device search finds the simulated bus's instruments and
// whose recordings go into a temporary folder.
class InstrumentBench
{
public:
    InstrumentBench();
    ~InstrumentBench();

    // Attaches instruments by name and runs the device search.
    void search(const QStringList &names);
    // Ticks entry `index` of the choice menu at `position` as a user would.
    void choose(int position, int index);
    MyMenuManage *menu(int position) const;
    QStringList entryTexts(int position) const;
    QString checkedText(int position) const;
    QString status() const;
    AcquisitionRun *run() const;
    RunSource *selected() const;
    RunSource *found(int index) const;
    QStringList savedFiles() const;

    QTemporaryDir folder;
    QTranslator translator;
    SimulatedDeviceBus bus { folder.path() };
    FolderChooser chooser;
    InstalledSides sides { [this](BrantelPlatform::Sides &s) {
        s.deviceFinder = &bus;
        s.fileChooser = &chooser;
    } };
    std::unique_ptr<MyMainWindow> window;
};
