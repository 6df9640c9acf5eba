#pragma once

#include "MyMainWindow.h"
#include "MyQwtPlot.h"
#include "RoadWindowFixture.h"
#include "ToolbarFilenew.h"
#include <QAbstractItemModel>

class TestFileRoads : public RoadWindowFixture
{
    Q_OBJECT

private:
    MyQwtPlot *plot(int i);
    QAbstractItemModel *device();
    QString deviceCell(int row, int column);
    QString eigenCell(int row, int column);
    void openThroughDialog(const QString &file);
    void checkShownRecording(int channels, const QString &deviceName);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void beforeAnyRead();
    void openFirstRecording();
    void characteristicValuePanel();
    void instrumentPanel();
    void previousAndNextWrapAround();
    void doubleClickInFileList();
    void millimetresPerSecondReadsAgain();
    void languageSwitch();
    void playbackWritesSoundWav();
    void rapidNextAndExportDuringRead();
    void commandsDuringRead();
    void languageDialogTexts();
    void twelveChannels();
    // A line break in the recording's name stays inside the first line.
    void exportKeepsTheNameOnOneLine();
    // A name typed without suffix under "*.txt" is written as .txt; an
    // existing file of that name is replaced only when the user says so.
    void exportTypedWithoutSuffixGetsTxt();
    void screenshot();
};
