/*
 * Dialog that shows the A-weighted level series stored for sound channel N1 or N2 and plays that
 * channel. Changing the combo selection runs analyse, which reads shownRecord->soundLevel, plots
 * it against time in ms with a 10 dB margin above and below, and prints the stored maximum. The
 * text keeps accumulating across channels. The play button scales the channel's samples to 16-bit
 * PCM, writes them to a WAV file in the documents folder and hands the path to the dialog's own
 * player, reporting each failure in the text.
 */
#include "TimeWeightedSound.h"
#include "ui_TimeWeightedSound.h"

#include "PcmWav.h"
#include "TimeAnalysis.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentsFolder.h"

#include <TRecordData.h>
#include <TimeAxis.h>

#include <QDir>

#include <cmath>

namespace {
// Indexes of N1 and N2 in the record's per-channel arrays. N2 at index 7 is offered only for an
// 8-channel recording.
constexpr int kFirstSoundChannel = 3;
constexpr int kSecondSoundChannel = 7;
constexpr double kLevelMarginDb = 10.0;
} // namespace

TimeWeightedSound::TimeWeightedSound(TRecordData *record, QWidget *parent)
    : AnalysisDialogFrame(record, parent)
    , ui(new Ui::TimeWeightedSound)
    , soundPlayer(BrantelPlatform::soundOutput().openPlayer())
{
    // setupUi connects the on_ slots by name, so adding the first combo item below already reaches
    // on_comboBox_currentIndexChanged.
    ui->setupUi(this);
    setUpFrame({ ui->textEdit, ui->label, ui->comboBox, ui->spinBox_start, ui->spinBox_end });
    // The player lives no longer than the dialog, so the handler may use it.
    soundPlayer->setErrorHandler([this](const QString &reason) { appendLine(tr("无法播放：") + reason); });
    // The first item becomes current and runs the first analysis.
    ui->comboBox->addItem(QStringLiteral("N1"));
    if (record && record->header.channelCount == 8)
        ui->comboBox->addItem(QStringLiteral("N2"));
}

TimeWeightedSound::~TimeWeightedSound()
{
    delete ui;
}

QString TimeWeightedSound::rangeMessage() const
{
    return tr("结束时间小于开始时间！");
}

void TimeWeightedSound::on_comboBox_currentIndexChanged(int)
{
    analyse();
}

int TimeWeightedSound::soundChannel() const
{
    return ui->comboBox->currentIndex() == 0 ? kFirstSoundChannel : kSecondSoundChannel;
}

QString TimeWeightedSound::channelText() const
{
    return ui->comboBox->currentIndex() == 0 ? tr("N1通道") : tr("N2通道");
}

void TimeWeightedSound::analyse()
{
    // The text keeps the history of every channel shown.
    if (ui->comboBox->currentIndex() < 0)
        return;
    const int channel = soundChannel();
    const QString text = channelText();
    const int n = samplesPerChannel();
    const double rate = sampleRate();
    // The reading thread fills the level series for 4 and 8 channels only;
    // with other counts a slot may still hold an earlier recording's series.
    const int channels = shownRecord ? shownRecord->header.channelCount : 0;
    // Both conditions must hold: the channel count must say the series was filled, and a null from
    // channelSamples also counts as no series.
    const bool levelsFilled = (channels == 4 || channels == 8) && channelSamples(channel);
    const double *levels = levelsFilled ? shownRecord->soundLevel[channel] : nullptr;

    appendLine(tr("***声音A计权***"));
    appendLine(text + tr("："));
    analysePrintInfo = AnalysePrintInfo { tr("%1通道A计权声级").arg(ui->comboBox->currentText()), tr("分析名"),
        tr("快速A计权声级"), QString(), QString(), QString(), QString(), analysePrintInfo.picture };
    AnalysisOutcome outcome = AnalysisOutcome::Done;
    // The checks run in this order, so a recording with no samples reports TooFewSamples even when
    // its rate or level series is also missing. The empty plot still spans 1 ms from the first
    // sample.
    if (n < 1)
        outcome = AnalysisOutcome::TooFewSamples;
    else if (!(std::isfinite(rate) && rate > 0.0))
        outcome = AnalysisOutcome::RateTooLow;
    else if (!levels)
        outcome = AnalysisOutcome::NoLevelSeries;
    if (outcome != AnalysisOutcome::Done) {
        showNoCurve(text, firstSampleMs(), firstSampleMs() + 1.0);
        appendLine(outcomeMessage(outcome));
        return;
    }

    TimeCurve curve;
    // The stored levels are copied into a curve only so that summarise can find their finite
    // extremes for the y scale.
    curve.values.assign(levels, levels + n);
    TimeAnalysis::summarise(curve);
    const double t0 = firstSampleMs();
    // end is the recording length in ms: 2000 samples at 1000 Hz give 2000.
    const double end = n * 1000.0 / rate;
    CurvePlot plot;
    plot.x = TimeAxis::values(n, t0, TimeAxis::stepMs(rate));
    plot.y = std::move(curve.values);
    plot.xUnit = QStringLiteral("ms");
    plot.yUnit = QStringLiteral("dB(A)");
    plot.title = text;
    plot.xMin = t0;
    plot.xMax = end;
    // This applies a 10 dB margin on each side, so levels from 40 to 90 dB(A) give a scale from 30
    // to 100.
    plot.yMin = curve.minimum - kLevelMarginDb;
    plot.yMax = curve.maximum + kLevelMarginDb;
    plot.spinStart = t0;
    plot.spinEnd = end;
    showCurve(std::move(plot));

    // The reported maximum is the value the record stores for the channel, rounded to whole dB,
    // not the maximum of the plotted series.
    const QString maximum = QString::number(shownRecord->soundValues[channel].maxDbA, 'f', 0) + QStringLiteral("dB(A)");
    appendLine(tr("最大A计权声级") + maximum);
    analysePrintInfo.caption2 = tr("最大A计权声级");
    analysePrintInfo.value2 = maximum;
}

void TimeWeightedSound::on_BtnPlay_clicked()
{
    // A press while playing must not rewrite the file the player reads.
    if (soundPlayer->isPlaying())
        return;
    soundPlayer->release();
    if (ui->comboBox->currentIndex() < 0)
        return;
    // The channel's pressure samples are played, not the level series. A channel whose largest
    // magnitude is 0 has nothing to scale to full scale and is refused.
    const double *samples = channelSamples(soundChannel());
    if (PcmWav::largestMagnitude(samples, samplesPerChannel()) == 0.0) {
        appendLine(tr("该通道没有声音，无法播放"));
        return;
    }
    // The documents folder of a fresh account may not exist yet.
    const QString folder = BrantelPlatform::documentsFolder().path();
    QDir().mkpath(folder);
    // The file name is fixed, so every play overwrites the same file in the documents folder.
    const QString path = folder + QLatin1Char('/') + QLatin1String(kSoundFileName);
    const QVector<qint16> pcm = PcmWav::scaledSamples(samples, samplesPerChannel());
    TranslatableText writeError;
    if (!PcmWav::writeFile(path, PcmWav::fileBytes(pcm, sampleRate()), &writeError)) {
        appendLine(tr("无法写入声音文件：") + path + tr("：") + writeError.text());
        return;
    }
    TranslatableText error;
    // A write or play failure is appended with its reason; on success, the path being played is
    // reported.
    if (!soundPlayer->play(path, &error))
        appendLine(tr("无法播放：") + error.text());
    else
        appendLine(tr("正在播放 %1").arg(path));
}
