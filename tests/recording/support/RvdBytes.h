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
        int number = 0; // 0: the entry's position from 1
        double maximum = 0.0; // range, V
        double minimum = 0.0;
        quint8 inputType = 0;
        // Initialised here like the fields above, so that a channel written
        // as { name, k, zero, coefficient, sensitivity } leaves them empty
        // without a word from the compiler.
        QString sensorName {};
        QString unit {};
        QByteArray byteMap {}; // up to 4 bytes
    };

    QVector<Channel> channels;
    double rate = 1000.0;
    double preTriggerUs = 0.0;
    quint8 sampleFormat = 5;
    quint8 bytesPerSample = 4;
    qint32 sampleBits = 32;
    quint8 formatFlag = 0;
    qint32 interleave = 1;
    // Byte-map entries n, n + 1, ... (four bytes each) for the group slots
    // past the first: where a writer that stores them puts them.
    QByteArray laterSlotMap;
    QByteArray version = "V1.0";
    QByteArray dateTime; // 16 characters
    QString project;
    QString recordName;
    QString deviceName = QStringLiteral("Bench");
    QString firmware;
    QString hardware;
    double battery = 0.0;
    double powerOffVoltage = 0.0;
    double batteryK = 0.0;
    double batteryB = 0.0;
    quint8 workMode = 0;
    double triggerLevel = 0.0;
    qint32 secondTrigger = 0;
    qint32 thirdTrigger = 0;
    quint8 triggerCodes[4] = { 0, 0, 0, 0 };
    qint32 samplesPerChannel = 0; // the acquisition block's field
    QVector<QVector<qint32>> counts; // per channel, one count per sample
    QByteArray rawSamples; // when not empty: stored as they are, in place of counts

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
