#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include "MyMainWindow.h"
#include "RoadsSupport.h"
#include "ToolbarFilenew.h"

#include <memory>

class DirFileTableModel;
class QAbstractItemModel;

class TestReadFailures : public QObject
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
    QString status();
    DirFileTableModel *list();
    QString marked();
    QAbstractItemModel *eigen();
    void newWindow();
    void open(const QString &file, const QString &dialogFolder = QString());
    void press(QToolButton *button);
    void expectShown(const QString &name);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void damagedFirstFile();
    void damagedAfterGoodOne();
    void vanishedFile();
    void typedNameThatDoesNotExist();
    void typedPathOpensItsFolder();
    void readingIsShownAndCommandsAnswered();
    void playbackFailuresAreSaid();
    void exportThatCannotWriteIsSaid();
    void soundRowsOfTwelveAndTwentyChannels_data();
    void soundRowsOfTwelveAndTwentyChannels();
};
