#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Builds .rvd files byte by byte from the format's layout table, apart from
// the program's own writer, so tests can check the writer against it and
// hand the readers files with chosen (also damaged) bytes.
struct RvdBytes
{
    struct Channel
    {
        QString name;
        double k = 1.0;
        qint32 zero = 0;
        double coefficient = 1.0;
        double sensitivity = 1.0;
    };

    QVector<Channel> channels;
    double rate = 1000.0;
    double preTriggerUs = 0.0;
    quint8 sampleFormat = 5;
    quint8 bytesPerSample = 4;
    qint32 sampleBits = 32;
    QByteArray version = "V1.0";
    QVector<QVector<qint32>> counts;   // per channel, one count per sample

    QByteArray build() const;

    static int headerLength(int channelCount) { return 762 + 212 * channelCount; }
    // Offsets in a file made by build().
    static int channelTableOffset() { return 356; }
    static int sensorTableOffset(int n) { return 462 + 100 * n; }
    static int acquisitionOffset(int n) { return 562 + 200 * n; }
    static int calibrationOffset(int n) { return 662 + 200 * n; }

    static void putInt32(QByteArray &bytes, int at, qint32 value);
    static void putUInt32(QByteArray &bytes, int at, quint32 value);
    static void putDouble(QByteArray &bytes, int at, double value);
    static bool writeFile(const QString &path, const QByteArray &bytes);
};
