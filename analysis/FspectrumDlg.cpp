#include "FspectrumDlg.h"
#include "ui_FspectrumDlg.h"

#include "SpectrumAnalysis.h"

#include <TRecordData.h>

namespace {
constexpr double kShownMaxHz = 500.0;
}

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
    ui->textEdit->clear();
    const int c = ui->comboBox->currentIndex();
    if (c < 0)
        return;
    const QString name = channelName(c);
    const QString unit = channelUnit(c);
    SpectrumCurve spectrum = SpectrumAnalysis::amplitude(channelSamples(c), samplesPerChannel(), sampleRate());

    appendLine(tr("****FFT特征值****"));
    appendLine(tr("通道:") + name);
    m_printInfo = AnalysePrintInfo{ tr("通道") + name + tr("频率谱分析波形"), tr("分析名"), tr("FFT分析"),
                                    QString(), QString(), QString(), QString(), m_printInfo.picture };
    if (spectrum.outcome != AnalysisOutcome::Done) {
        showNoCurve(tr("频率谱"), 0.0, kShownMaxHz);
        appendLine(outcomeMessage(spectrum.outcome));
        return;
    }
    const double maximum = spectrum.maximum;
    CurvePlot plot;
    plot.x = std::move(spectrum.frequencies);
    plot.y = std::move(spectrum.values);
    plot.xUnit = QStringLiteral("Hz");
    plot.yUnit = unit;
    plot.title = tr("频率谱");
    plot.xMax = kShownMaxHz;
    plot.yMin = -maximum / 5.0;
    plot.yMax = 1.2 * maximum;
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
