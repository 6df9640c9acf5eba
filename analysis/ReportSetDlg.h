#pragma once
// First step of the report command: the header texts, the channels whose
// values and pictures go into the report, and the safety-assessment choices.
// An accepted dialog leaves them in `info`, which lives as long as the dialog.

#include "ReportSetInfo.h"

#include <QDialog>

namespace Ui {
class ReportSetDlg;
}
class QCheckBox;
struct TRecordData;

class ReportSetDlg : public QDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit ReportSetDlg(TRecordData *record, QWidget *parent = nullptr);
    ~ReportSetDlg() override;

    // "2019.03.15 14:30" from a stamp such as "201903151430..."; empty when
    // the stamp has 11 characters or fewer.
    static QString timeFromStamp(const QString &stamp);
    // Whether channel number 1..8 is offered for a recording of the given
    // channel count.
    static bool channelOffered(int channelNumber, int channelCount);

    ReportSetInfo info;

private slots:
    void on_BtnOK_clicked();
    void on_BtnCancel_clicked();
    void on_checkBox_Assess_clicked();

private:
    QCheckBox *channelBox(int number) const;
    void showChannelBoxes();
    void collectChannels();

    Ui::ReportSetDlg *ui;
    const TRecordData *shownRecord;
};
