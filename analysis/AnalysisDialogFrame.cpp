#include "AnalysisDialogFrame.h"

#include "AnalysePrintDlg.h"
#include "ScreenFit.h"
#include "SpectrumAnalysis.h"
#include "TallComboPopup.h"
#include "TimeAnalysis.h"

#include <OneLineName.h>
#include <PlotMatrix.h>
#include <TRecordData.h>
#include <TimeAxis.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxOfferedChannels = 8;
constexpr int kWidestTextArea = 320;
} // namespace

AnalysisDialogFrame::AnalysisDialogFrame(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , shownRecord(record)
    , curveView(std::make_unique<SingleCurveView>())
{
}

AnalysisDialogFrame::~AnalysisDialogFrame() = default;

void AnalysisDialogFrame::setUpFrame(const FrameWidgets &widgets)
{
    frameWidgets = widgets;
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    TallComboPopup::apply(widgets.comboBox);
    auto *plotLayout = new QVBoxLayout(widgets.plotArea);
    plotLayout->addWidget(curveView->plotGrid());
    designWidth = minimumWidth();
    designTextWidth = widgets.textEdit->minimumWidth();
}

bool AnalysisDialogFrame::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // A caption, a channel name or a box shown since may need more room than
    // the dialog had when its layout is worked out again.
    if (event->type() == QEvent::LayoutRequest)
        fitWidthToContents();
    return handled;
}

void AnalysisDialogFrame::showEvent(QShowEvent *event)
{
    // Before the dialog places itself: the captions and the channel names
    // are in by now.
    fitWidthToContents();
    QDialog::showEvent(event);
}

int AnalysisDialogFrame::channelsOffered() const
{
    if (!shownRecord)
        return 0;
    const int count = std::min<int>(shownRecord->header.channelCount, kMaxOfferedChannels);
    return std::max(0, std::min(count, int(shownRecord->channelNames.size())));
}

void AnalysisDialogFrame::fillChannelNames()
{
    for (int c = 0; c < channelsOffered(); ++c)
        frameWidgets.comboBox->addItem(shownRecord->channelNames.at(c));
}

void AnalysisDialogFrame::on_BtnExit_clicked()
{
    close();
}

void AnalysisDialogFrame::on_BtnXRange_clicked()
{
    const double start = frameWidgets.spinStart->value();
    const double end = frameWidgets.spinEnd->value();
    if (start >= end) {
        QMessageBox::information(nullptr, tr("错误"), rangeMessage(), QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    curveView->setXRange(start, end);
}

void AnalysisDialogFrame::on_BtnPrint_clicked()
{
    QLabel *area = frameWidgets.plotArea;
    analysePrintInfo.picture = area->grab(QRect(0, 0, area->width(), area->height()));
    AnalysePrintDlg dialog(analysePrintInfo, nullptr);
    dialog.exec();
}

void AnalysisDialogFrame::showCurve(CurvePlot plot)
{
    setTruncated(frameWidgets.spinStart, plot.spinStart);
    setTruncated(frameWidgets.spinEnd, plot.spinEnd);
    curveView->show(std::move(plot));
}

void AnalysisDialogFrame::showNoCurve(const QString &title, double xMin, double xMax)
{
    setTruncated(frameWidgets.spinStart, xMin);
    setTruncated(frameWidgets.spinEnd, xMax);
    curveView->showEmpty(title, xMin, xMax);
}

void AnalysisDialogFrame::showTimeCurve(TimeCurve curve, const QString &unit, const QString &title)
{
    const int n = int(curve.values.size());
    const double rate = sampleRate();
    const double t0 = firstSampleMs();
    const double end = n * (1000.0 / rate);
    const double margin = (curve.maximum - curve.minimum) / 5.0;
    CurvePlot plot;
    plot.x = TimeAxis::values(n, t0, TimeAxis::stepMs(rate));
    plot.y = std::move(curve.values);
    plot.xUnit = QStringLiteral("ms");
    plot.yUnit = unit;
    plot.title = title;
    plot.xMin = t0;
    plot.xMax = end;
    plot.yMin = curve.minimum - margin;
    plot.yMax = curve.maximum + margin;
    plot.spinStart = t0;
    plot.spinEnd = end;
    showCurve(std::move(plot));
}

void AnalysisDialogFrame::appendLine(const QString &text)
{
    fitTextAreaTo(text);
    frameWidgets.textEdit->append(text + QStringLiteral("\r\n"));
}

// The text area is narrow; a value line such as a dB maximum with its unit
// would otherwise wrap between its characters. The area grows to the line's
// longest run without a blank (never shrinks, and no wider than
// kWidestTextArea: paths wrap as before) and the dialog's layout makes room.
// A heading or a sentence wraps at its blanks, so that the dialog stays
// within a 1024-pixel screen in English too.
void AnalysisDialogFrame::fitTextAreaTo(const QString &line)
{
    QTextEdit *area = frameWidgets.textEdit;
    area->ensurePolished();
    const int margins = 2 * (area->frameWidth() + qCeil(area->document()->documentMargin()));
    const int scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    int widestWord = 0;
    for (const QString &word : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, area->fontMetrics().horizontalAdvance(word));
    const int needed = widestWord + margins + scrollBar + 2;
    if (needed <= area->minimumWidth() || needed > kWidestTextArea)
        return;
    area->setMinimumWidth(needed);
    area->setMaximumWidth(qMax(area->maximumWidth(), needed));
    fitWidthToContents();
}

// The form's fixed width holds its Chinese texts beside a plot of fixed
// size. A text area grown for a value line, or captions longer in English,
// would push the plot under the controls: the dialog grows by what they
// need instead, and the plot keeps its size and its room.
void AnalysisDialogFrame::fitWidthToContents()
{
    if (!layout() || designWidth <= 0)
        return;
    const int grown = frameWidgets.textEdit->minimumWidth() - designTextWidth;
    const int needed = qMax(designWidth + grown, layout()->totalMinimumSize().width());
    if (needed == minimumWidth() && needed == maximumWidth())
        return;
    setFixedWidth(needed);
    // At once, not at the next pass of the event loop: the new line goes in
    // now and the plot must not be painted under the controls meanwhile.
    layout()->activate();
    keepOnScreen();
}

// A dialog on screen grows to the right; near the screen's edge it moves
// back in.
void AnalysisDialogFrame::keepOnScreen()
{
    if (isVisible())
        ScreenFit::fit(this);
}

int AnalysisDialogFrame::startAnalysis()
{
    frameWidgets.textEdit->clear();
    return frameWidgets.comboBox->currentIndex();
}

bool AnalysisDialogFrame::presentOutcome(
    int channel, const AnalysisWords &words, AnalysisOutcome outcome, double xMin, double xMax)
{
    const QString name = channelName(channel);
    appendLine(words.heading);
    appendLine(tr("通道:") + name);
    analysePrintInfo = AnalysePrintInfo { words.printTitle.arg(name), tr("分析名"), words.analysisName, QString(),
        QString(), QString(), QString(), analysePrintInfo.picture };
    if (outcome == AnalysisOutcome::Done)
        return true;
    showNoCurve(words.plotTitle, xMin, xMax);
    appendLine(outcomeMessage(outcome));
    return false;
}

void AnalysisDialogFrame::showSpectrum(
    SpectrumCurve spectrum, const QString &unit, const QString &title, double yMin, double yMax)
{
    CurvePlot plot;
    plot.x = std::move(spectrum.frequencies);
    plot.y = std::move(spectrum.values);
    plot.xUnit = QStringLiteral("Hz");
    plot.yUnit = unit;
    plot.title = title;
    plot.xMax = kShownMaxHz;
    plot.yMin = yMin;
    plot.yMax = yMax;
    plot.spinEnd = kShownMaxHz;
    showCurve(std::move(plot));
}

void AnalysisDialogFrame::reportMaximum(int channel, double maximum, const QString &unit)
{
    const QString maximumText = QString::number(maximum, 'f', 4) + unit;
    const QString mainFrequency
        = QString::number(shownRecord->values[channel].fftMainHz, 'f', 1) + QStringLiteral("Hz");
    appendLine(tr("最大值:") + maximumText);
    appendLine(tr("FFT主频") + mainFrequency);
    analysePrintInfo.caption2 = tr("最大值");
    analysePrintInfo.value2 = maximumText;
    analysePrintInfo.caption3 = tr("FFT主频");
    analysePrintInfo.value3 = mainFrequency;
}

QString AnalysisDialogFrame::outcomeMessage(AnalysisOutcome outcome) const
{
    switch (outcome) {
    case AnalysisOutcome::Done:
        return QString();
    case AnalysisOutcome::TooFewSamples:
        return tr("样本太少，无法分析");
    case AnalysisOutcome::RateTooLow:
        return tr("采样率太低，无法分析");
    case AnalysisOutcome::NoBinAbove3Hz:
        return tr("没有高于3Hz的频率分量");
    case AnalysisOutcome::NoLevel:
        return tr("信号全为零，没有分贝值");
    case AnalysisOutcome::NoLevelSeries:
        return tr("该通道没有声级数据");
    }
    return QString();
}

int AnalysisDialogFrame::samplesPerChannel() const
{
    return shownRecord ? shownRecord->samplesPerChannel() : 0;
}

double AnalysisDialogFrame::sampleRate() const
{
    return shownRecord ? shownRecord->header.sampleRate() : 0.0;
}

double AnalysisDialogFrame::firstSampleMs() const
{
    const double t0 = shownRecord ? shownRecord->header.preTriggerUs() / 1000.0 : 0.0;
    return std::isfinite(t0) ? t0 : 0.0;
}

const double *AnalysisDialogFrame::channelSamples(int channel) const
{
    if (!shownRecord || channel < 0 || channel >= TRecordData::kMaxChannels
        || channel >= shownRecord->header.channelCount)
        return nullptr;
    return shownRecord->samples[channel];
}

QString AnalysisDialogFrame::channelName(int channel) const
{
    // A combo entry and a heading line each.
    return shownRecord ? oneLineName(shownRecord->channelNames.value(channel)) : QString();
}

QString AnalysisDialogFrame::channelUnit(int channel) const
{
    if (TRecordData::isSoundChannel(channel))
        return QStringLiteral("Pa");
    return shownRecord ? shownRecord->loadedVelocityUnitName() : QString();
}

void AnalysisDialogFrame::setTruncated(QSpinBox *spin, double value)
{
    // Truncated toward zero, then held to the spin box's own range.
    double truncated = std::isfinite(value) ? std::trunc(value) : 0.0;
    truncated = std::clamp(truncated, double(spin->minimum()), double(spin->maximum()));
    spin->setValue(int(truncated));
}
