#pragma once
// What the report of the loaded recording says, free of widgets: the header
// lines, the value rows of the chosen vibration and sound channels and the
// assessment lines, in the words of the report's translation context.

#include "ReportSetInfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct TRecordData;

struct ReportVibrationRow
{
    QString name;
    double peak = 0.0;
    double peakTimeMs = 0.0;
    double frequency = 0.0; // FFT or half-wave main frequency, as chosen
};

struct ReportSoundRow
{
    QString name;
    double peakPa = 0.0;
    bool hasLevel = false; // recordings of 4 or 8 channels carry the A level
    double maxDbA = 0.0;
};

struct ReportContent
{
    QString title;
    QStringList headerLines; // six lines, without line breaks
    QStringList vibrationHeadings; // four column headings
    QVector<ReportVibrationRow> vibration;
    QStringList soundHeadings;
    QVector<ReportSoundRow> sound;
    bool assess = false;
    QString assessHeading; // "数据评估"
    QString structureLine; // "  根据《…》…对于 <structure> 本次测量："
    QStringList verdicts; // one per vibration channel
    QStringList noiseLines; // one per sound channel with a level

    static QString peakText(double value) { return QString::number(value, 'f', 4); }
    static QString timeText(double value) { return QString::number(value, 'f', 1); }
    static QString frequencyText(double value) { return QString::number(value, 'f', 1); }
    static QString pressureText(double value) { return QString::number(value, 'f', 3); }
    static QString levelText(const ReportSoundRow &row);
};

namespace ReportChannels {

// Splits channel numbers 1..8 into vibration and sound channels: every
// fourth position is sound pressure, whatever the channel count. Numbers
// outside the recording are left out.
void split(const QVector<int> &channels, int channelCount, QVector<int> *vibration, QVector<int> *sound);

} // namespace ReportChannels

// The noise sentence of one sound channel: the daytime threshold is 90
// dB(A), the night one (noiseTime 1) 70 dB(A); a level at the threshold is
// above it.
QString noiseVerdict(const QString &channelName, double maxDbA, int noiseTime);

ReportContent makeReportContent(const TRecordData &record, const ReportSetInfo &settings);
