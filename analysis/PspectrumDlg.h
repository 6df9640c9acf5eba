#pragma once
// The single-sided spectrum of one channel of the loaded recording in dB;
// the bins at or below 3 Hz repeat the level of the first bin above 3 Hz.

#include "AnalysisDialogFrame.h"

namespace Ui {
class PspectrumDlg;
}

class PspectrumDlg : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit PspectrumDlg(TRecordData *record, QWidget *parent = nullptr);
    ~PspectrumDlg() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    QString rangeMessage() const override;
    void analyse();

    Ui::PspectrumDlg *ui;
};
