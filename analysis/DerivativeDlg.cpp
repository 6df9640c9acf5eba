#include "DerivativeDlg.h"
#include "ui_DerivativeDlg.h"

#include "TimeAnalysis.h"

#include <TRecordData.h>

namespace {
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
}

DerivativeDlg::DerivativeDlg(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::DerivativeDlg)
{
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    // The first name becomes current and runs the first analysis.
    fillChannelNames();
}

DerivativeDlg::~DerivativeDlg()
{
    delete ui;
}

QString DerivativeDlg::rangeMessage() const
{
    return tr("结束时间小于开始时间！");
}

void DerivativeDlg::on_comboBox_currentIndexChanged(int)
{
    analyse();
}

void DerivativeDlg::analyse()
{
    ui->textEdit->clear();
    const int c = ui->comboBox->currentIndex();
    if (c < 0)
        return;
    const int n = samplesPerChannel();
    const double rate = sampleRate();
    TimeCurve curve = TimeAnalysis::derivative(channelSamples(c), n, rate);
    const QString name = channelName(c);
    const QString unit = TRecordData::isSoundChannel(c) ? QStringLiteral("Pa/s")
                                                        : accelerationUnit(m_record->loadedVelocityUnit);

    appendLine(tr("**一阶微分特征值**"));
    appendLine(tr("通道:") + name);
    m_printInfo = AnalysePrintInfo{ tr("通道") + name + tr("一阶微分分析波形"), tr("分析名"), tr("一阶微分"),
                                    QString(), QString(), QString(), QString(), m_printInfo.picture };
    const double t0 = firstSampleMs();
    if (curve.outcome != AnalysisOutcome::Done) {
        showNoCurve(tr("一阶微分"), t0, t0 + 1.0);
        appendLine(outcomeMessage(curve.outcome));
        return;
    }

    const double peak = curve.peak;
    showTimeCurve(std::move(curve), unit, tr("一阶微分"));

    const QString peakText = QString::number(peak, 'f', 4) + unit;
    const QString mainFrequency = QString::number(m_record->values[c].fftMainHz, 'f', 1) + QStringLiteral("Hz");
    appendLine(tr("最大值:") + peakText);
    appendLine(tr("FFT主频") + mainFrequency);
    m_printInfo.caption2 = tr("最大值");
    m_printInfo.value2 = peakText;
    m_printInfo.caption3 = tr("FFT主频");
    m_printInfo.value3 = mainFrequency;
}
