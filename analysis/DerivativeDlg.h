#pragma once
// The first-order time derivative of one channel of the loaded recording
// (acceleration from velocity, rate of change from sound pressure), smoothed
// by a moving mean of ten differences.

#include "ChannelCurveDialog.h"

#include <memory>

namespace Ui {
class DerivativeDlg;
}

class DerivativeDlg : public ChannelCurveDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit DerivativeDlg(TRecordData *record, QWidget *parent = nullptr);
    ~DerivativeDlg() override;

private:
    void analyseChannel(int c) override;

    std::unique_ptr<Ui::DerivativeDlg> ui;
};
