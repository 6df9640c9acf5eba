#include "IntegralDlg.h"
#include "ui_IntegralDlg.h"

#include "TimeAnalysis.h"

#include <TRecordData.h>

namespace {
constexpr int kMicrometreItem = 1;

QString displacementUnit(int velocityUnitIndex)
{
    static const char *const names[] = { "cm", "mm", "inch" };
    if (velocityUnitIndex < 0 || velocityUnitIndex > 2)
        return QString();
    return QString::fromLatin1(names[velocityUnitIndex]);
}
}

IntegralDlg::IntegralDlg(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::IntegralDlg)
{
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    // The unit items go in first, so that the first analysis (started by the
    // first channel name) already shows the record's displacement unit.
    const int unitIndex = record ? record->loadedVelocityUnit : 0;
    ui->comboBox_Yunit->addItem(displacementUnit(unitIndex));
    ui->comboBox_Yunit->addItem(QStringLiteral("um"));
    fillChannelNames();
}

IntegralDlg::~IntegralDlg()
{
    delete ui;
}

QString IntegralDlg::rangeMessage() const
{
    return tr("结束时间小于开始时间！");
}

void IntegralDlg::on_comboBox_currentIndexChanged(int)
{
    analyse();
}

void IntegralDlg::on_comboBox_Yunit_currentIndexChanged(int)
{
    analyse();
}

void IntegralDlg::analyse()
{
    ui->textEdit->clear();
    const int c = ui->comboBox->currentIndex();
    if (c < 0)
        return;
    const int n = samplesPerChannel();
    const double rate = sampleRate();
    const bool sound = TRecordData::isSoundChannel(c);
    TimeCurve curve = TimeAnalysis::integral(channelSamples(c), n, rate);
    const QString name = channelName(c);
    const QString unit = sound ? QStringLiteral("Pa*S") : ui->comboBox_Yunit->currentText();

    appendLine(tr("**一阶积分特征值**"));
    appendLine(tr("通道:") + name);
    m_printInfo = AnalysePrintInfo{ tr("通道") + name + tr("一阶积分分析波形"), tr("分析名"), tr("一阶积分"),
                                    QString(), QString(), QString(), QString(), m_printInfo.picture };
    const double t0 = firstSampleMs();
    if (curve.outcome != AnalysisOutcome::Done) {
        showNoCurve(tr("一阶积分"), t0, t0 + 1.0);
        appendLine(outcomeMessage(curve.outcome));
        return;
    }
    if (!sound && ui->comboBox_Yunit->currentIndex() == kMicrometreItem)
        TimeAnalysis::scale(curve, TimeAnalysis::micrometresPerUnit(m_record->loadedVelocityUnit));

    const double peak = curve.peak;
    showTimeCurve(std::move(curve), unit, tr("一阶积分"));

    const QString peakText = QString::number(peak, 'f', 4) + unit;
    const QString mainFrequency = QString::number(m_record->values[c].fftMainHz, 'f', 1) + QStringLiteral("Hz");
    appendLine(tr("最大值:") + peakText);
    appendLine(tr("FFT主频") + mainFrequency);
    m_printInfo.caption2 = tr("最大值");
    m_printInfo.value2 = peakText;
    m_printInfo.caption3 = tr("FFT主频");
    m_printInfo.value3 = mainFrequency;
}
