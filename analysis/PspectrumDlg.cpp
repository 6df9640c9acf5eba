#include "PspectrumDlg.h"
#include "ui_PspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

PspectrumDlg::PspectrumDlg(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::PspectrumDlg)
{
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    // The first name becomes current and runs the first analysis.
    fillChannelNames();
}

PspectrumDlg::~PspectrumDlg()
{
    delete ui;
}

QString PspectrumDlg::rangeMessage() const
{
    return tr("结束频率小于开始频率！");
}

void PspectrumDlg::on_comboBox_currentIndexChanged(int)
{
    analyse();
}

void PspectrumDlg::analyse()
{
    const int c = startAnalysis();
    if (c < 0)
        return;
    const QString unit = QStringLiteral("dB") + channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::decibels(channelSamples(c), samplesPerChannel(), sampleRate());
    const AnalysisWords words{ tr("****功率谱特征值****"), tr("功率谱分析波形"), tr("功率谱"), tr("功率谱") };
    if (!presentOutcome(c, words, spectrum.outcome, 0.0, kShownMaxHz))
        return;
    const double maximum = spectrum.maximum;
    // A fifth of the level span above and below: levels in dB can be negative.
    const double margin = (spectrum.maximum - spectrum.minimum) / 5.0;
    const double minimum = spectrum.minimum;
    showSpectrum(std::move(spectrum), unit, words.plotTitle, minimum - margin, maximum + margin);
    reportMaximum(c, maximum, unit);
}
