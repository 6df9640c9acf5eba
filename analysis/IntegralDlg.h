#pragma once
// The first-order time integral of one channel of the loaded recording
// (displacement from velocity, pressure times time from sound), after
// everything below 3 Hz has been removed.

#include "ChannelCurveDialog.h"

#include <memory>

namespace Ui {
class IntegralDlg;
}

class IntegralDlg : public ChannelCurveDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit IntegralDlg(TRecordData *record, QWidget *parent = nullptr);
    ~IntegralDlg() override;

private slots:
    void on_comboBox_Yunit_currentIndexChanged(int index);

private:
    void analyseChannel(int c) override;

    std::unique_ptr<Ui::IntegralDlg> ui;
};
