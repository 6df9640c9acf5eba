#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The image of the CyUSB instrument's sensor block: 2806 bytes at memory
// address 0x1200, a header with the battery values and the channel count,
// sixteen 168-byte channel records (input types, two ranges with their
// calibration factors, the sensor's name, sensitivity and unit) and the
// marker 0x55AA at 2804. All numbers little-endian. Reads outside the image
// are impossible: channel and range indexes are checked.
class CyusbSensorBlock
{
public:
    static constexpr int kBytes = 2806;
    static constexpr int kAddress = 0x1200;
    static constexpr int kMaxChannels = 16;
    static constexpr int kTextBytes = 20; // longest name or unit the instrument keeps

    CyusbSensorBlock();
    // Shorter input is zero-padded, longer input cut: the image is always whole.
    explicit CyusbSensorBlock(const QByteArray &bytes);
    // The block a fresh instrument would hold, for channelCount channels.
    static CyusbSensorBlock fresh(int channelCount);

    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char *>(image.data()), kBytes); }
    bool isMarked() const;
    void setMarker();
    int channelCount() const;

    int inputMask(int channel) const;
    // range 0 is the first (normally ±10 V), 1 the second.
    QString rangeText(int channel, int range) const;
    double rangeK(int channel, int range) const;
    void setRangeK(int channel, int range, double k);
    QString sensorName(int channel) const;
    void setSensorName(int channel, const QString &name);
    double sensitivity(int channel) const;
    void setSensitivity(int channel, double voltsPerUnit);
    QString unitText(int channel) const;
    void setUnitText(int channel, const QString &unit);

private:
    static bool validChannel(int channel) { return channel >= 0 && channel < kMaxChannels; }
    static int recordAt(int channel) { return 138 + 168 * channel; }
    static int rangeAt(int channel, int range) { return recordAt(channel) + 2 + 46 * (range == 0 ? 0 : 1); }
    double doubleAt(int offset) const;
    void setDoubleAt(int offset, double value);
    QString textAt(int offset, int width) const;
    // Latin-1, cut to kTextBytes and NUL-padded over the whole field of width bytes.
    void setTextAt(int offset, int width, const QString &text);

    std::array<unsigned char, kBytes> image {};
};
