#pragma once

#include "MyMainWindow.h"
#include <QObject>
#include <QTemporaryDir>
#include <QTranslator>

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir workDir;
    QString previousDir;
    QByteArray previousHome;
    QTranslator translator;

    static void doubleClickTitle(MyMainWindow &window);

    static QMargins innerMargins(MyMainWindow &window);

private slots:
    void initTestCase();

    void cleanupTestCase();

    void init();

    void constructionBuildsStripsMenusAndPanels();

    void hiddenButtonsAndPages();

    void titleTabsSelectTheirStrips();

    void doubleClickOnTheTitleTogglesMaximised();

    void leftPanelKeepsItsWidthAndToggles();

    void makerAddressIsAnHttpsSetting();

    void closeButtonEndsTheEventLoopCleanly();

    void windowTakesAlongWhatItMade();

    void deviceToolBarIgnoresUnknownKinds();

    void missingSensorFileIsWrittenWithDefaults();

    void foreignSensorFileIsMovedAsideWithOneNotice();

    void handOffFileIsDeletedAtStart();

    void englishCatalogueRetranslatesTheWindow();

    void analysisCommandsNeedARecording();
};
