#pragma once
// The first-order time derivative of one channel of the loaded recording
// (acceleration from velocity, rate of change from sound pressure), smoothed
// by a moving mean of ten differences.

#include "AnalysisDialogFrame.h"

namespace Ui {
class DerivativeDlg;
}

class DerivativeDlg : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit DerivativeDlg(TRecordData *record, QWidget *parent = nullptr);
    ~DerivativeDlg() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    QString rangeMessage() const override;
    void analyse();

    Ui::DerivativeDlg *ui;
};
