/*
 * Assembles the report's content from a recording and the report settings. makeReportContent fills
 * the header lines and column headings and splits the chosen channel numbers into vibration and
 * sound rows. When assessment is on, it adds one verdict per vibration row and one noise line per
 * sound row that has a level. All text is translated under the ReportPrintDlg context, so it
 * follows the translation installed at the time of the call.
 */
#include "ReportContent.h"

#include "Gb6722Limits.h"
#include "ReportChannelCurve.h"

#include <OneLineName.h>
#include <TRecordData.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int kChannelNumbers = 8;
constexpr double kDayThresholdDbA = 90.0;
constexpr double kNightThresholdDbA = 70.0;

// Lets these free functions translate under the same context as the report dialog's strings.
QString tr(const char *source)
{
    return QCoreApplication::translate("ReportPrintDlg", source);
}

VerdictWords reportVerdictWords()
{
    VerdictWords words;
    words.beyond = tr("振动速度超出 ");
    words.beyondEnd = tr("标准规定范围");
    words.within = tr("振动速度在 ");
    words.withinEnd = tr(" 标准规定范围内");
    return words;
}

// Names from the recording stand in the report as everywhere else they are
// shown: on one line, and without the characters that would turn the rest of
// their line or sentence around.
QStringList headerLines(const TRecordData &record, const ReportSetInfo &settings)
{
    return { tr("  仪器名：") + oneLineName(record.header.deviceName()), tr("  测试单位：") + settings.testUnit,
        tr("  测试地点：") + settings.place, tr("  文件名：") + oneLineName(QFileInfo(record.filePath).fileName()),
        tr("  测试人员：") + settings.tester, tr("  测试时间：") + settings.time };
}

double mainFrequency(const ChannelValues &values, int frequencyChoice)
{
    // Choice 0 takes the FFT main frequency and any other value the half-wave one, matching the
    // heading chosen in makeReportContent.
    return frequencyChoice == 0 ? values.fftMainHz : values.halfWaveHz;
}

ReportVibrationRow vibrationRow(const TRecordData &record, int position, int frequencyChoice)
{
    // The position is zero-based and has already been range-checked by ReportChannels::split.
    const ChannelValues &values = record.values[position];
    return { oneLineName(record.header.channelName(position)), values.peak, values.peakTimeMs,
        mainFrequency(values, frequencyChoice) };
}

ReportSoundRow soundRow(const TRecordData &record, int position)
{
    ReportSoundRow row;
    row.name = oneLineName(record.header.channelName(position));
    row.hasLevel = ReportChannelCurve::hasSoundLevel(record, position);
    // Without a level series the largest high-passed sample is the peak.
    row.peakPa = row.hasLevel ? record.soundValues[position].peakPa : record.values[position].peak;
    // A row without a level keeps 0.0 here; levelText prints it as a dash and addAssessment gives
    // it no noise line.
    row.maxDbA = row.hasLevel ? record.soundValues[position].maxDbA : 0.0;
    return row;
}

void addAssessment(ReportContent &content, const ReportSetInfo &settings, int velocityUnit)
{
    content.assessHeading = tr("数据评估");
    content.structureLine
        = tr("  根据《爆破安全规程GB6722-2014》振动安全标准对于 ") + settings.structureName + tr(" 本次测量：");
    const VerdictWords words = reportVerdictWords();
    // The verdicts follow the row order, which is the order of the channel numbers in the
    // settings.
    for (const ReportVibrationRow &row : content.vibration)
        content.verdicts << vibrationVerdict(
            row.name, row.peak, row.frequency, settings.structureType, velocityUnit, words);
    for (const ReportSoundRow &row : content.sound) {
        if (row.hasLevel)
            content.noiseLines << noiseVerdict(row.name, row.maxDbA, settings.noiseTime);
    }
}

} // namespace

QString ReportContent::levelText(const ReportSoundRow &row)
{
    return row.hasLevel ? QString::number(row.maxDbA, 'f', 1) : QStringLiteral("-");
}

void ReportChannels::split(const QVector<int> &channels, int channelCount, QVector<int> *vibration, QVector<int> *sound)
{
    for (int number : channels) {
        // Numbers are 1-based, and number - 1 decides sound or vibration. With channelCount 4,
        // numbers 5 to 8 are skipped. Duplicates are kept, so a repeated number gives a repeated
        // row.
        if (number < 1 || number > kChannelNumbers || number > channelCount || number > TRecordData::kMaxChannels)
            continue;
        if (TRecordData::isSoundChannel(number - 1))
            sound->append(number);
        else
            vibration->append(number);
    }
}

QString noiseVerdict(const QString &channelName, double maxDbA, int noiseTime)
{
    const bool night = noiseTime == 1;
    const double threshold = night ? kNightThresholdDbA : kDayThresholdDbA;
    // Example: 70.0 dB(A) at night counts as above, while 89.9 by day counts as below.
    const bool above = maxDbA >= threshold;
    QString sentence;
    if (night)
        sentence = above ? tr("通道噪声大于70dB(A)") : tr("通道噪声小于70dB(A)");
    else
        sentence = above ? tr("通道噪声大于90dB(A)") : tr("通道噪声小于90dB(A)");
    return (night ? tr("夜晚,") : tr("白天,")) + channelName + QLatin1Char(' ') + sentence;
}

ReportContent makeReportContent(const TRecordData &record, const ReportSetInfo &settings)
{
    ReportContent content;
    content.title = settings.title;
    content.headerLines = headerLines(record, settings);
    // The peak heading carries the recording's velocity unit in parentheses, and the document
    // builder sizes its column so that this unit is never broken.
    content.vibrationHeadings = QStringList { tr("通道名"),
        tr("最大值") + QLatin1Char('(') + record.loadedVelocityUnitName() + QLatin1Char(')'), tr("最大值时间(ms)"),
        settings.frequencyChoice == 0 ? tr("FFT主频(Hz)") : tr("半波主频(Hz)") };
    content.soundHeadings
        = QStringList { tr("通道名"), tr("峰值声压(Pa)"), QStringLiteral(" "), tr("最大A计权声级(dBA)") };

    QVector<int> vibration;
    QVector<int> sound;
    ReportChannels::split(settings.channels, record.header.channelCount, &vibration, &sound);
    for (int number : vibration)
        content.vibration << vibrationRow(record, number - 1, settings.frequencyChoice);
    for (int number : sound)
        content.sound << soundRow(record, number - 1);

    content.assess = settings.assess;
    // Without assessment, the heading, structure line, verdicts and noise lines stay empty.
    if (settings.assess)
        addAssessment(content, settings, record.loadedVelocityUnit);
    return content;
}
