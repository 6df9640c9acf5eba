#pragma once
// The single-sided spectrum of one channel of the loaded recording in dB;
// the bins at or below 3 Hz repeat the level of the first bin above 3 Hz.

#include "ChannelCurveDialog.h"

#include <memory>

namespace Ui {
class PspectrumDlg;
}

class PspectrumDlg : public ChannelCurveDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit PspectrumDlg(TRecordData *record, QWidget *parent = nullptr);
    ~PspectrumDlg() override;

private:
    void analyseChannel(int c) override;

    std::unique_ptr<Ui::PspectrumDlg> ui;
};
