/*
 * Builds the power-spectrum dialog on ChannelCurveDialog with a frequency axis; each analysed
 * channel becomes a dB spectrum whose outcome, curve and peak level are shown.
 */
#include "PspectrumDlg.h"
#include "ui_PspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

PspectrumDlg::PspectrumDlg(TRecordData *record, QWidget *parent)
    : ChannelCurveDialog(record, RangeAxis::Frequency, parent)
    , ui(std::make_unique<Ui::PspectrumDlg>())
{
    setUpForm(*ui);
}

PspectrumDlg::~PspectrumDlg() = default;

void PspectrumDlg::analyseChannel(int c)
{
    const QString unit = QStringLiteral("dB") + channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::decibels(channelSamples(c), samplesPerChannel(), sampleRate());
    const AnalysisWords words { tr("****功率谱特征值****"), tr("通道%1功率谱分析波形"), tr("功率谱"), tr("功率谱") };
    // When presentOutcome returns false, no curve is shown and no maximum is reported.
    if (!presentOutcome(c, words, spectrum.outcome, 0.0, kShownMaxHz))
        return;
    // The bounds are copied out before the call because the spectrum is moved into showSpectrum,
    // and argument evaluation order is unspecified.
    const double maximum = spectrum.maximum;
    // A fifth of the level span above and below: levels in dB can be negative.
    const double margin = (spectrum.maximum - spectrum.minimum) / 5.0;
    const double minimum = spectrum.minimum;
    showSpectrum(std::move(spectrum), unit, words.plotTitle, minimum - margin, maximum + margin);
    reportMaximum(c, maximum, unit);
}
