#pragma once

#include "RoadWindowFixture.h"

class DirFileTableModel;
class QTableView;

class TestWindowTexts : public RoadWindowFixture
{
    Q_OBJECT

private:
    QString statusText();
    QString statusShown();
    DirFileTableModel *list();
    QTableView *listTable();
    void open(const QString &file);
    bool rowInView(int row);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void longNameNeverWidensTheWindow();
    void unitTickSurvivesLanguageSwitch();
    void languageDialogOpensOnLanguageInForce();
    void qtOwnTextsFollowTheLanguage();
    void readFailureReasonsInBothLanguages();
    // A recording with more than 2 GiB of samples is refused, naming the
    // largest Brantel reads.
    void tooLargeRecordingNamesTheLimit();
    // An export that cannot be written says the system's reason.
    void exportFailureSaysWhy_data();
    void exportFailureSaysWhy();
    void fileSizesAreWholeBytes_data();
    void fileSizesAreWholeBytes();
    void fileListNamesAndMarkedRow();
    void eigenColumnsHoldTheirTexts();
    void deviceInfoColumnsHoldTheirTexts();
    // A message of the window's own is said again in the new language,
    // arguments and our own reason included; a text from elsewhere stays.
    void statusLineFollowsLanguageSwitch();
    void reasonsFromElsewhereFollowLanguageSwitch_data();
    void reasonsFromElsewhereFollowLanguageSwitch();
    // Each %n is filled in once, also when an argument holds a "%2".
    void statusMessageFillsInOnce();
    void languageLabelShowsItsText();
};
