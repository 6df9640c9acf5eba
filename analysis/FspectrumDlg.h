#pragma once
// The single-sided amplitude spectrum of one channel of the loaded recording,
// with everything at or below 3 Hz set to zero.

#include "ChannelCurveDialog.h"

#include <memory>

namespace Ui {
class FspectrumDlg;
}

class FspectrumDlg : public ChannelCurveDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit FspectrumDlg(TRecordData *record, QWidget *parent = nullptr);
    ~FspectrumDlg() override;

private:
    void analyseChannel(int c) override;

    std::unique_ptr<Ui::FspectrumDlg> ui;
};
