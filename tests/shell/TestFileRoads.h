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
    void chooseLanguage(int index);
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
    void screenshot();
};
