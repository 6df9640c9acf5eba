#pragma once
// The main window of the file-road tests with its seams filled in: a scripted
// file dialog, a player that only remembers, a fixed documents folder, and a
// work folder of recordings.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "../common/InstalledSides.h"
#include "RoadsSupport.h"

class MyMainWindow;
class QAbstractItemModel;
class QToolButton;
struct TRecordData;
namespace Ui {
class ToolbarFilenew;
}

// The program's look as it starts, for the life of the guard: its style sheet.
struct ProgramStyle
{
    ProgramStyle();
    ~ProgramStyle();
};

class RoadWindowFixture : public QObject
{
    Q_OBJECT

protected:
    RoadWindowFixture();
    ~RoadWindowFixture() override;

    // A fresh, shown window on the seams below, installed for its life; the
    // documents folder must be set.
    void newWindow();
    // A file of the recordings folder.
    QString path(const QString &name) const;
    TRecordData &record();
    Ui::ToolbarFilenew *filePage();
    QAbstractItemModel *eigen();
    // Clicks a command that reads and waits until the read has ended.
    void press(QToolButton *button);
    // Picks a language in the language dialog (0 Chinese, 1 English; -1
    // closes it) and returns the entry the dialog opened on.
    int chooseLanguage(int index);

    QTemporaryDir work;
    QString folder;
    QTranslator translator;
    std::unique_ptr<MyMainWindow> window;
    ScriptedFileChooser chooser;
    RecordingSoundOutput player;
    std::unique_ptr<FixedDocumentsFolder> documents;
    std::unique_ptr<InstalledSides> sides;
};
