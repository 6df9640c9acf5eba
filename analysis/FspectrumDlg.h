#pragma once
// The single-sided amplitude spectrum of one channel of the loaded recording,
// with everything at or below 3 Hz set to zero.

#include "AnalysisDialogFrame.h"

namespace Ui {
class FspectrumDlg;
}

class FspectrumDlg : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit FspectrumDlg(TRecordData *record, QWidget *parent = nullptr);
    ~FspectrumDlg() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    QString rangeMessage() const override;
    void analyse();

    Ui::FspectrumDlg *ui;
};
