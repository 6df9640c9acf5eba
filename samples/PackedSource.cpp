#include "PackedSource.h"

#include "SensorRecord.h"
#include "SourceTables.h"

#include <climits>

PackedSource::PackedSource(
    int bits, int interleave, double rate, int samplesPerChannel, const QVector<Channel> &channels)
    : TDeviceAbstract(QStringLiteral("packed"))
    , bitsPerSample(bits)
    , samples(samplesPerChannel)
    , channelList(channels)
{
    const int n = channels.size();
    const int bytes = bits / 8;
    setName(QStringLiteral("Packed%1").arg(bits));
    setFirmwareVersion(QStringLiteral("1.0"));
    setHardwareVersion(QStringLiteral("2.0"));
    setSampleFormat(bits == 16 ? 2 : bits == 24 ? 1 : 5);
    setBytesPerSample(quint8(bytes));
    setInterleave(interleave);
    setStartDate(QDate(2024, 3, 15));
    setStartTime(QTime(14, 5, 9, 123));

    SourceTables::appendOnceMode(*this, rate, samplesPerChannel);

    resizeCalibration(n);
    // An entry for every slot of a frame group whose bytes a map entry can
    // place: slot k of channel c (entry n k + c) lies k frames after slot 0.
    const qint64 placeable = qMax<qint64>(1, 256 / qMax(1, n * bytes));
    const int entries = int(qMin<qint64>(qint64(n) * qBound(1, interleave, int(placeable)), 256));
    QVector<unsigned char> map(4 * qMax(n, entries), 0);
    for (int c = 0; c < n; ++c) {
        SourceTables::ChannelValues values;
        values.sensitivity = channels[c].sensitivity;
        values.unit = QStringLiteral("mm/s");
        values.rangeK = channels[c].rangeK;
        values.zeroOffset = channels[c].zeroOffset;
        sensorList.append(SourceTables::appendChannel(*this, c + 1, values)->sensor);
        setCoefficient(c, channels[c].coefficient);
        // Within a frame, channel c's sample sits at bytes * c, least
        // significant byte first; the map lists its bytes from the most
        // significant down.
        for (int i = 0; i < bytes && i < 3; ++i)
            map[4 * c + i] = quint8(bytes * c + bytes - 1 - i);
    }
    for (int e = n; e < entries; ++e)
        for (int i = 0; i < 3; ++i)
            map[4 * e + i] = quint8(map[4 * (e % n) + i] + (e / n) * n * bytes);
    setByteMap(qMax(n, entries), map.constData());

    const qint64 size = qint64(n) * samplesPerChannel * bytes;
    if (size > 0 && size <= INT_MAX) {
        setData(new char[size_t(size)]());
        setDataSize(int(size));
    }
}

PackedSource::~PackedSource()
{
    qDeleteAll(sensorList);
}

void PackedSource::setCounts(const QVector<QVector<qint32>> &counts)
{
    for (int c = 0; c < channelList.size() && c < counts.size(); ++c)
        setChannelCounts(c, counts[c]);
}

void PackedSource::setChannelCounts(int channel, const QVector<qint32> &counts)
{
    const int n = channelList.size();
    const int bytes = bitsPerSample / 8;
    auto *raw = reinterpret_cast<unsigned char *>(data());
    // Frames follow one another; an interleave only groups them.
    for (int s = 0; s < samples && s < counts.size(); ++s) {
        const quint32 v = quint32(counts[s]);
        unsigned char *at = raw + (qint64(s) * n + channel) * bytes;
        for (int i = 0; i < bytes; ++i)
            at[i] = (v >> (8 * i)) & 0xFF;
    }
}

double PackedSource::expectedValue(int channel, qint32 count) const
{
    const Channel &c = channelList.at(channel);
    return double(qint64(count) - c.zeroOffset) * c.coefficient * c.rangeK / c.sensitivity;
}
