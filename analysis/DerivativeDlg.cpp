/*
 * Shows one channel's time derivative: the curve comes from TimeAnalysis, the unit from the
 * channel's kind, and its peak goes to the text and the print information.
 */
#include "DerivativeDlg.h"
#include "ui_DerivativeDlg.h"

#include "TimeAnalysis.h"

#include <TRecordData.h>

namespace {
// Maps the loaded velocity unit's index 0..2 to its acceleration unit; any other index gives an
// empty unit.
QString accelerationUnit(int velocityUnitIndex)
{
    switch (velocityUnitIndex) {
    case 0:
        return QStringLiteral("cm/s²");
    case 1:
        return QStringLiteral("mm/s²");
    case 2:
        return QStringLiteral("inch/s²");
    default:
        return QString();
    }
}
} // namespace

DerivativeDlg::DerivativeDlg(TRecordData *record, QWidget *parent)
    : ChannelCurveDialog(record, RangeAxis::Time, parent)
    , ui(std::make_unique<Ui::DerivativeDlg>())
{
    setUpForm(*ui);
}

DerivativeDlg::~DerivativeDlg() = default;

void DerivativeDlg::analyseChannel(int c)
{
    TimeCurve curve = TimeAnalysis::derivative(channelSamples(c), samplesPerChannel(), sampleRate());
    const QString unit
        = TRecordData::isSoundChannel(c) ? QStringLiteral("Pa/s") : accelerationUnit(shownRecord->loadedVelocityUnit);
    const AnalysisWords words { tr("**一阶微分特征值**"), tr("通道%1一阶微分分析波形"), tr("一阶微分"),
        tr("一阶微分") };
    const double t0 = firstSampleMs();
    // An analysis that was not done shows an empty plot one millisecond wide from the first
    // sample's time.
    if (!presentOutcome(c, words, curve.outcome, t0, t0 + 1.0))
        return;
    // Taken before the curve is moved into showTimeCurve.
    const double peak = curve.peak;
    showTimeCurve(std::move(curve), unit, words.plotTitle);
    reportMaximum(c, peak, unit);
}
