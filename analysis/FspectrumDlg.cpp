#include "FspectrumDlg.h"
#include "ui_FspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

FspectrumDlg::FspectrumDlg(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::FspectrumDlg)
{
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    // The first name becomes current and runs the first analysis.
    fillChannelNames();
}

FspectrumDlg::~FspectrumDlg()
{
    delete ui;
}

QString FspectrumDlg::rangeMessage() const
{
    return tr("结束频率小于开始频率！");
}

void FspectrumDlg::on_comboBox_currentIndexChanged(int)
{
    analyse();
}

void FspectrumDlg::analyse()
{
    const int c = startAnalysis();
    if (c < 0)
        return;
    const QString unit = channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::amplitude(channelSamples(c), samplesPerChannel(), sampleRate());
    const AnalysisWords words{ tr("****FFT特征值****"), tr("频率谱分析波形"), tr("FFT分析"), tr("频率谱") };
    if (!presentOutcome(c, words, spectrum.outcome, 0.0, kShownMaxHz))
        return;
    const double maximum = spectrum.maximum;
    showSpectrum(std::move(spectrum), unit, words.plotTitle, -maximum / 5.0, 1.2 * maximum);
    reportMaximum(c, maximum, unit);
}
