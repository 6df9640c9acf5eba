#pragma once
// The first-order time integral of one channel of the loaded recording
// (displacement from velocity, pressure times time from sound), after
// everything below 3 Hz has been removed.

#include "AnalysisDialogFrame.h"

namespace Ui {
class IntegralDlg;
}

class IntegralDlg : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit IntegralDlg(TRecordData *record, QWidget *parent = nullptr);
    ~IntegralDlg() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_Yunit_currentIndexChanged(int index);

private:
    QString rangeMessage() const override;
    void analyse();

    Ui::IntegralDlg *ui;
};
