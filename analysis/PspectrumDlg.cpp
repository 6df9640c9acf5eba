#include "PspectrumDlg.h"
#include "ui_PspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

namespace {
constexpr double kShownMaxHz = 500.0;
}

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
    ui->textEdit->clear();
    const int c = ui->comboBox->currentIndex();
    if (c < 0)
        return;
    const QString name = channelName(c);
    const QString unit = QStringLiteral("dB") + channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::decibels(channelSamples(c), samplesPerChannel(), sampleRate());

    appendLine(tr("****功率谱特征值****"));
    appendLine(tr("通道:") + name);
    m_printInfo = AnalysePrintInfo{ tr("通道") + name + tr("功率谱分析波形"), tr("分析名"), tr("功率谱"),
                                    QString(), QString(), QString(), QString(), m_printInfo.picture };
    if (spectrum.outcome != AnalysisOutcome::Done) {
        showNoCurve(tr("功率谱"), 0.0, kShownMaxHz);
        appendLine(outcomeMessage(spectrum.outcome));
        return;
    }
    const double maximum = spectrum.maximum;
    const double margin = (spectrum.maximum - spectrum.minimum) / 5.0;
    CurvePlot plot;
    plot.x = std::move(spectrum.frequencies);
    plot.y = std::move(spectrum.values);
    plot.xUnit = QStringLiteral("Hz");
    plot.yUnit = unit;
    plot.title = tr("功率谱");
    plot.xMax = kShownMaxHz;
    plot.yMin = spectrum.minimum - margin;
    plot.yMax = maximum + margin;
    plot.spinEnd = kShownMaxHz;
    showCurve(std::move(plot));

    const QString maximumText = QString::number(maximum, 'f', 4) + unit;
    const QString mainFrequency = QString::number(m_record->values[c].fftMainHz, 'f', 1) + QStringLiteral("Hz");
    appendLine(tr("最大值:") + maximumText);
    appendLine(tr("FFT主频") + mainFrequency);
    m_printInfo.caption2 = tr("最大值");
    m_printInfo.value2 = maximumText;
    m_printInfo.caption3 = tr("FFT主频");
    m_printInfo.value3 = mainFrequency;
}
