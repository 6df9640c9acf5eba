#pragma once
// The vector sum of the vibration axes of one measuring point of the loaded
// recording (X1, Y1, Z1 or X2, Y2, Z2); each axis can be left out.

#include "AnalysisDialogFrame.h"

#include <array>

namespace Ui {
class VectorDlg;
}
class QCheckBox;

class VectorDlg : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit VectorDlg(TRecordData *record, QWidget *parent = nullptr);
    ~VectorDlg() override;

public slots:
    void checkBoxClicked(bool ischecked);
    void slotCurrentIndexChanged(int index);
    void slotSingleShot();

private:
    QString rangeMessage() const override;
    void readWeights();
    void analyse();

    Ui::VectorDlg *ui;
    // 1 for each channel position whose axis takes part, by position.
    std::array<int, 20> weights {};
    std::array<QCheckBox *, 6> boxes {};
};
