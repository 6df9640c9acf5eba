/*
 * Dialog that shows the vector sum of the axis channels chosen with six check boxes, for vibration
 * point 1 (channels 0 to 2) or point 2 (channels 4 to 6). The combo shows one point's three boxes.
 * Each combo change or box click rereads the weights from the visible, checked boxes and runs
 * analyse. analyse clears the text, gathers the weighted channels, calls TimeAnalysis::vectorSum
 * and plots the result with its peak.
 */
#include "VectorDlg.h"
#include "ui_VectorDlg.h"

#include "TimeAnalysis.h"

#include <TRecordData.h>

#include <QTimer>

#include <cmath>

namespace {
// Channel positions of the six axis boxes: X1 Y1 Z1 X2 Y2 Z2.
constexpr std::array<int, 6> kBoxPositions = { 0, 1, 2, 4, 5, 6 };
constexpr int kFirstAnalysisDelayMs = 300;
} // namespace

VectorDlg::VectorDlg(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::VectorDlg)
{
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    boxes = { ui->checkBox1, ui->checkBox2, ui->checkBox3, ui->checkBox5, ui->checkBox6, ui->checkBox7 };

    ui->comboBox->addItem(tr("振动点1"));
    if (record && record->header.channelCount > 7)
        ui->comboBox->addItem(tr("振动点2"));
    // weights is indexed by channel. Zeroing it first keeps channels 3 and 7, which no box maps
    // to, out of the sum.
    weights.fill(0);
    // The first analysis waits until the dialog is on screen.
    QTimer::singleShot(kFirstAnalysisDelayMs, this, &VectorDlg::slotSingleShot);
    // The combo is connected after its items are added, so adding them runs no analysis; the first
    // analysis comes from the timer above.
    connect(
        ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VectorDlg::slotCurrentIndexChanged);
    for (QCheckBox *box : boxes)
        connect(box, &QCheckBox::clicked, this, &VectorDlg::checkBoxClicked);
}

VectorDlg::~VectorDlg()
{
    delete ui;
}

QString VectorDlg::rangeMessage() const
{
    return tr("结束时间小于开始时间！");
}

void VectorDlg::slotSingleShot()
{
    slotCurrentIndexChanged(0);
}

void VectorDlg::slotCurrentIndexChanged(int index)
{
    if (index == 0 || index == 1) {
        // Index 0 shows boxes 0 .. 2 and index 1 shows boxes 3 .. 5; any other index leaves the
        // visibility as it was.
        for (int i = 0; i < 6; ++i)
            boxes[i]->setVisible((i < 3) == (index == 0));
    }
    readWeights();
    analyse();
}

void VectorDlg::checkBoxClicked(bool)
{
    readWeights();
    analyse();
}

void VectorDlg::readWeights()
{
    // A box counts while it is shown in the dialog (whether or not the
    // dialog itself is on screen yet) and checked.
    for (int i = 0; i < 6; ++i)
        weights[kBoxPositions[i]] = (boxes[i]->isVisibleTo(this) && boxes[i]->isChecked()) ? 1 : 0;
}

void VectorDlg::analyse()
{
    ui->textEdit->clear();
    const int n = samplesPerChannel();
    std::vector<const double *> axes;
    // Channels at or beyond the record's count, capped at 8, are never read even when weighted.
    // With no box checked, axes is empty and vectorSum returns a curve of zeros.
    const int offered = shownRecord ? std::min<int>(shownRecord->header.channelCount, 8) : 0;
    for (int c = 0; c < offered; ++c) {
        if (weights[c])
            axes.push_back(channelSamples(c));
    }
    TimeCurve curve = TimeAnalysis::vectorSum(axes, n);
    const QString unit = shownRecord ? shownRecord->loadedVelocityUnitName() : QString();

    appendLine(tr("**矢量合成特征值**"));
    analysePrintInfo = AnalysePrintInfo { tr("矢量合成分析波形"), tr("分析名"), tr("矢量合成"), QString(), QString(),
        QString(), QString(), analysePrintInfo.picture };
    const double rate = sampleRate();
    if (curve.outcome == AnalysisOutcome::Done && !(std::isfinite(rate) && rate > 0.0))
        curve.outcome = AnalysisOutcome::RateTooLow;
    if (curve.outcome != AnalysisOutcome::Done) {
        showNoCurve(tr("矢量合成"), firstSampleMs(), firstSampleMs() + 1.0);
        appendLine(outcomeMessage(curve.outcome));
        return;
    }
    // The peak is read before the curve is moved into the plot. The sums are never negative, so
    // the peak is the largest finite value.
    const double peak = curve.peak;
    showTimeCurve(std::move(curve), unit, tr("矢量合成"));

    const QString peakText = QString::number(peak, 'f', 4) + unit;
    appendLine(tr("最大值:") + peakText);
    analysePrintInfo.caption2 = tr("最大值");
    analysePrintInfo.value2 = peakText;
}
