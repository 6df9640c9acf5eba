#pragma once
// The verdict lines of a safety assessment of one recording: a heading that
// names the protected structure type, then one verdict per vibration channel.

#include <QString>
#include <QStringList>
#include <QVector>

// Characteristic values of one channel position, as the assessment needs them.
struct AssessedChannel
{
    QString name; // name stored in the recording's channel table
    double peak = 0.0; // largest absolute velocity
    double fftFrequency = 0.0; // main frequency by FFT, Hz
    double halfWaveFrequency = 0.0; // main frequency by half-wave, Hz
};

// The heading "对于 <stored name> 本次测量：" of a structure type 0..11.
QString safetyAssessmentHeading(int structureType);

// Heading and verdict lines for the channels given by position. Positions 3
// and 7 are sound channels and are skipped; only the first eight positions
// are judged. frequencyChoice 0 judges the FFT main frequency, any other value
// the half-wave one. velocityUnit is the unit the peaks are expressed in. A
// structure type outside 0..11 (the prompt item of the type combo) gives no
// lines at all.
QStringList safetyAssessmentLines(
    const QVector<AssessedChannel> &channels, int structureType, int frequencyChoice, int velocityUnit);
