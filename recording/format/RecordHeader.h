#pragma once

#include <QString>
#include <QtGlobal>

// The header sections of a recording file in memory, byte for byte as the
// .rvd file holds them, with room for 256 channel entries. Every reader
// translates its file's header into this layout.
struct RecordHeader
{
    static constexpr int kMaxChannels = 256;
    static constexpr int kHeadBytes = 187;
    static constexpr int kDeviceBytes = 64;
    static constexpr int kEntryBytes = 100;
    static constexpr int kAcquisitionBytes = 41;
    static constexpr int kCalibrationBytes = 7;

    // Offsets inside the head.
    static constexpr int kVersionOffset = 7;
    static constexpr int kDateTimeOffset = 12;
    static constexpr int kProjectOffset = 31;
    static constexpr int kRecordNameOffset = 83;
    static constexpr int kDeviceOffsetField = 135;
    static constexpr int kChannelOffsetField = 143;
    static constexpr int kSensorOffsetField = 151;
    static constexpr int kAcquisitionOffsetField = 159;
    static constexpr int kCalibrationOffsetField = 167;
    static constexpr int kHeaderLengthField = 183;
    // Fields of the device block (after the name at 0).
    static constexpr int kDeviceFirmware = 22;
    static constexpr int kDeviceHardware = 27;
    static constexpr int kDeviceBattery = 32;
    static constexpr int kDevicePowerOff = 40;
    static constexpr int kDeviceBatteryK = 48;
    static constexpr int kDeviceBatteryB = 56;
    // Fields of a channel entry (after the name at 0).
    static constexpr int kEntryNumber = 22;
    static constexpr int kEntryEnabled = 23;
    static constexpr int kEntryRangeMaximum = 24;
    static constexpr int kEntryRangeMinimum = 32;
    static constexpr int kEntryK = 40;
    static constexpr int kEntryZeroOffset = 48;
    static constexpr int kEntryInputType = 52;
    // The count and the sample width stand before the channel entries.
    static constexpr int kEntriesStart = 6;

    unsigned char head[kHeadBytes];
    unsigned char device[kDeviceBytes];
    qint16 channelCount;
    qint32 sampleBits;
    unsigned char channels[kMaxChannels][kEntryBytes];
    unsigned char sensors[kMaxChannels][kEntryBytes];
    unsigned char acquisition[kAcquisitionBytes];
    unsigned char calibration[kCalibrationBytes];
    double coefficients[kMaxChannels];
    unsigned char byteMap[kMaxChannels][4];

    RecordHeader() { clear(); }
    void clear();

    // Head.
    quint32 sectionField(int offsetInHead) const;
    qint32 headerLength() const;
    QString dateTimeText() const;

    // Device block.
    QString deviceName() const;
    QString firmwareVersion() const;
    QString hardwareVersion() const;
    double batteryVoltage() const;
    double powerOffVoltage() const;
    double batteryK() const;
    double batteryB() const;

    // Channel and sensor entries (index below channelCount).
    QString channelName(int i) const;
    int channelNumber(int i) const;
    int channelEnabled(int i) const;
    double rangeMaximum(int i) const;
    double rangeMinimum(int i) const;
    double channelK(int i) const;
    qint32 zeroOffset(int i) const;
    int inputType(int i) const;
    QString sensorName(int i) const;
    QString sensorUnit(int i) const;
    double sensitivity(int i) const;

    // Acquisition block.
    int workMode() const;
    double triggerLevel() const;
    qint32 triggerSecond() const;
    qint32 triggerThird() const;
    int triggerCode(int which) const; // 1 to 4
    qint32 samplesPerChannel() const;
    double preTriggerUs() const;
    double sampleRate() const;

    // Calibration block.
    quint8 sampleFormat() const { return calibration[0]; }
    quint8 bytesPerSample() const { return calibration[1]; }
    quint8 formatFlag() const { return calibration[2]; }
    qint32 interleave() const;
};

// Little-endian field access shared by the readers and the writer.
namespace le {
double readDouble(const unsigned char *p);
qint32 readInt32(const unsigned char *p);
quint32 readUInt32(const unsigned char *p);
qint16 readInt16(const unsigned char *p);
void writeDouble(unsigned char *p, double v);
void writeInt32(unsigned char *p, qint32 v);
void writeUInt32(unsigned char *p, quint32 v);
void writeInt16(unsigned char *p, qint16 v);
// NUL-terminated texts inside a fixed field.
QString readLatin1(const unsigned char *p, int fieldBytes);
QString readUtf16(const unsigned char *p, int fieldBytes);
// Writes at most maxChars characters and leaves room for the NUL.
void writeLatin1(unsigned char *p, const QString &text, int maxChars);
void writeUtf16(unsigned char *p, const QString &text, int maxChars);
} // namespace le
