/*
 * Runs a new analysis of the chosen channel on each combo box change, and words the x-range
 * refusal by the dialog's time or frequency axis.
 */
#include "ChannelCurveDialog.h"

ChannelCurveDialog::ChannelCurveDialog(TRecordData *record, RangeAxis axis, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , rangeAxis(axis)
{
}

void ChannelCurveDialog::on_comboBox_currentIndexChanged(int)
{
    reanalyse();
}

void ChannelCurveDialog::reanalyse()
{
    const int channel = startAnalysis();
    // startAnalysis gives -1 when the combo box has no current entry.
    if (channel >= 0)
        analyseChannel(channel);
}

QString ChannelCurveDialog::rangeMessage() const
{
    return rangeAxis == RangeAxis::Frequency ? tr("结束频率小于开始频率！") : tr("结束时间小于开始时间！");
}
