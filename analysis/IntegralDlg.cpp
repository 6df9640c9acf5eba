/*
 * Integrates one channel over time and picks the unit label: Pa*S for a sound channel, otherwise
 * the current unit combo item. When the micrometre item is chosen, the curve is rescaled.
 * ChannelCurveDialog then plots the curve and reports its peak. Changing the unit combo reruns the
 * analysis through reanalyse.
 */
#include "IntegralDlg.h"
#include "ui_IntegralDlg.h"

#include "TimeAnalysis.h"

#include <TRecordData.h>

namespace {
// Index of the "um" item, which the constructor adds second. It must track the order of those
// addItem calls.
constexpr int kMicrometreItem = 1;

QString displacementUnit(int velocityUnitIndex)
{
    static const char *const names[] = { "cm", "mm", "inch" };
    // An index outside 0..2 gives an empty name, so the first combo item then has no text.
    if (velocityUnitIndex < 0 || velocityUnitIndex > 2)
        return QString();
    return QString::fromLatin1(names[velocityUnitIndex]);
}
} // namespace

IntegralDlg::IntegralDlg(TRecordData *record, QWidget *parent)
    : ChannelCurveDialog(record, RangeAxis::Time, parent)
    , ui(std::make_unique<Ui::IntegralDlg>())
{
    // The unit items go in first, so that the first analysis already shows
    // the record's displacement unit.
    const int unitIndex = record ? record->loadedVelocityUnit : 0;
    setUpForm(*ui, [this, unitIndex] {
        ui->comboBox_Yunit->addItem(displacementUnit(unitIndex));
        ui->comboBox_Yunit->addItem(QStringLiteral("um"));
    });
}

IntegralDlg::~IntegralDlg() = default;

void IntegralDlg::on_comboBox_Yunit_currentIndexChanged(int)
{
    reanalyse();
}

void IntegralDlg::analyseChannel(int c)
{
    const bool sound = TRecordData::isSoundChannel(c);
    TimeCurve curve = TimeAnalysis::integral(channelSamples(c), samplesPerChannel(), sampleRate());
    const QString unit = sound ? QStringLiteral("Pa*S") : ui->comboBox_Yunit->currentText();
    const AnalysisWords words { tr("**一阶积分特征值**"), tr("通道%1一阶积分分析波形"), tr("一阶积分"),
        tr("一阶积分") };
    const double t0 = firstSampleMs();
    // When presentOutcome returns false, nothing is plotted or reported for this channel.
    if (!presentOutcome(c, words, curve.outcome, t0, t0 + 1.0))
        return;
    // Scaling comes after the outcome check and before the peak is read, so the reported peak is
    // in micrometres. Sound channels ignore the combo and are never scaled.
    if (!sound && ui->comboBox_Yunit->currentIndex() == kMicrometreItem)
        TimeAnalysis::scale(curve, TimeAnalysis::micrometresPerUnit(shownRecord->loadedVelocityUnit));
    // The peak is copied before the curve is moved into showTimeCurve.
    const double peak = curve.peak;
    showTimeCurve(std::move(curve), unit, words.plotTitle);
    reportMaximum(c, peak, unit);
}
