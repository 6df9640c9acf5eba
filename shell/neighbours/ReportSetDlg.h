#pragma once

#include <QDialog>

#include <QString>
#include <QVector>

struct TRecordData;

// The report settings that travel from the settings dialog to the report.
struct ReportSetInfo
{
    QString title;
    QString testUnit;
    QString tester;
    QString place;
    QString time;
    QVector<int> channels; // 1-based channel numbers in check-box order
    bool assess = false;
    int structureType = 0;
    QString structureName;
    int frequencyChoice = 0;
    int noiseTime = 0;
};

// Stand-in for the report settings dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class ReportSetDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ReportSetDlg(TRecordData *record, QWidget *parent = nullptr);

    // The settings that an accepted dialog leaves for the report command.
    ReportSetInfo info;

private:
    TRecordData *m_record;
};
