#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include "MyMainWindow.h"
#include "MyQwtPlot.h"
#include "RoadsSupport.h"
#include "ToolbarFilenew.h"

#include <memory>

class TestFileRoads : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString folder;
    QTranslator translator;
    std::unique_ptr<MyMainWindow> window;
    ScriptedFileChooser chooser;
    RecordingSoundPlayer player;
    std::unique_ptr<FixedDocumentsFolder> documents;

    QString path(const QString &name) const;
    TRecordData &record();
    Ui::ToolbarFilenew *filePage();
    MyQwtPlot *plot(int i);
    QAbstractItemModel *eigen();
    QAbstractItemModel *device();
    QString deviceCell(int row, int column);
    QString eigenCell(int row, int column);

    void openThroughDialog(const QString &file);

    void press(QToolButton *button);

    // Runs the language dialog, choosing the entry and pressing its button.
    void chooseLanguage(int index);

    void checkShownRecording(int channels, const QString &deviceName);

private slots:
    void initTestCase();

    void cleanupTestCase();

    void beforeAnyRead();

    void openFirstRecording();

    void characteristicValuePanel();

    void instrumentPanel();

    // The panel lists a.rvd, b.rvd, c.b2s, d.rvd; c and d do not read.
    void previousAndNextWrapAround();

    // A double-click in the list reads that file of the record's folder.
    void doubleClickInFileList();

    void millimetresPerSecondReadsAgain();

    // English, then Chinese again; the loaded samples stay in mm/s.
    void languageSwitch();

    // 100 samples at 1000 Hz; the fourth channel is a 100 Hz tone whose
    // largest sample is sin(72 degrees) of its amplitude.
    void playbackWritesSoundWav();

    // Next hammered while reads run, with an export attempt in the middle:
    // at the end the record names the recording whose data is shown.
    void rapidNextAndExportDuringRead();

    // Commands used while a read runs: the analyses do not open, a unit
    // choice and a file chosen in the dialog wait for the read to end.
    void commandsDuringRead();

    void languageDialogTexts();

    // Twelve channels: all read and exported, eight plotted.
    void twelveChannels();

    // A picture of the window with a recording open, for looking at.
    void screenshot();
};
