/*
 * Computes the amplitude spectrum of one channel and hands it to the ChannelCurveDialog steps:
 * presentOutcome can stop on a failed analysis, showSpectrum plots the curve and reportMaximum
 * reports its peak.
 */
#include "FspectrumDlg.h"
#include "ui_FspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

FspectrumDlg::FspectrumDlg(TRecordData *record, QWidget *parent)
    : ChannelCurveDialog(record, RangeAxis::Frequency, parent)
    , ui(std::make_unique<Ui::FspectrumDlg>())
{
    setUpForm(*ui);
}

FspectrumDlg::~FspectrumDlg() = default;

void FspectrumDlg::analyseChannel(int c)
{
    const QString unit = channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::amplitude(channelSamples(c), samplesPerChannel(), sampleRate());
    const AnalysisWords words { tr("****FFT特征值****"), tr("通道%1频率谱分析波形"), tr("FFT分析"), tr("频率谱") };
    if (!presentOutcome(c, words, spectrum.outcome, 0.0, kShownMaxHz))
        return;
    // The maximum is copied before the move. The value axis then runs from a fifth of it below
    // zero to 20% above it, so a maximum of 5 gives -1 to 6.
    const double maximum = spectrum.maximum;
    showSpectrum(std::move(spectrum), unit, words.plotTitle, -maximum / 5.0, 1.2 * maximum);
    reportMaximum(c, maximum, unit);
}
