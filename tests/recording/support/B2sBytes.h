#pragma once

#include <QByteArray>
#include <QPair>
#include <QVector>

// Builds B2S files byte by byte from the format's layout table (big-endian
// numbers, 3,072-byte header, 6-byte frames), apart from the program's reader.
struct B2sBytes
{
    QByteArray deviceName = "HX-B2S01";
    QByteArray hardware = "H1.2";
    QByteArray firmware = "F3.4";
    QByteArray sensor1 = "SENSA";
    QByteArray sensor2 = "SENSB";
    float powerOff = 6.5f;
    float batteryK = 1.25f;
    float batteryB = -0.5f;
    double factors[12] = { 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12 };
    double sensitivity1 = 0.5;
    double sensitivity2 = 0.25;
    quint8 triggerCode = 3;
    quint8 preTriggerCode = 2;
    quint8 rangeCode = 0;
    quint8 secondChannel = 1;
    quint8 rateCode = 1;
    qint32 zero1 = 0;
    qint32 zero2 = 0;
    // Each frame carries two signed 24-bit values: one sample of each
    // channel, or two consecutive samples of a one-channel recording.
    QVector<QPair<qint32, qint32>> frames;

    QByteArray build() const;
};
