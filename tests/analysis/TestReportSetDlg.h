#pragma once
// The report settings dialog on recordings of every channel count.

#include <QObject>

class TestReportSetDlg : public QObject
{
    Q_OBJECT

private slots:
    void timeFromStamp_data();
    void timeFromStamp();
    void timePrefilledFromHeader();
    void boxesOfferedByChannelCount_data();
    void boxesOfferedByChannelCount();
    void okStoresTrimmedTextsAndChoices();
    void assessSwitchGreysOutItsChoices();
    void cancelRejects();
    // The lists of the structure and frequency choices, opened under the
    // program's style sheet: every entry whole, every row clear of the next.
    void comboListsShowEntriesWholeAndApart_data();
    void comboListsShowEntriesWholeAndApart();
};
