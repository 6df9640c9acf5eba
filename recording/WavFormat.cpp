/*
 * Turns a WAV test file into a recording. translate checks the channel count and the data size,
 * then clears the RecordHeader and fills its device, channel, acquisition and calibration parts
 * with fixed values. decode reads sample s of each slot from block s of the raw bytes through
 * blockByte, up to the blocks that blockCount finds.
 */
#include "WavFormat.h"

#include "RecordHeader.h"

#include <QString>
#include <QtEndian>

#include <climits>
#include <cstring>

namespace {

constexpr int kChannelCountOffset = 22;
constexpr double kCoefficient = 10.0 / 8388607.0;

// Most significant byte first: the block byte of each of the three bytes of slot t.
constexpr int kSlotBytes[WavFormat::kSlots][3] = { { 3, 2, 1 }, { 0, 7, 6 }, { 5, 4, 11 }, { 10, 9, 8 }, { 15, 14, 13 },
    { 12, 19, 18 }, { 17, 16, 23 }, { 22, 21, 20 } };

void fillWavDevice(RecordHeader *h)
{
    le::writeLatin1(h->device, QStringLiteral("SN TEST"), 21);
    le::writeLatin1(h->device + 22, QStringLiteral("V1.0"), 4);
    le::writeLatin1(h->device + 27, QStringLiteral("V1.0"), 4);
    le::writeDouble(h->device + 32, 7.2);
    le::writeDouble(h->device + 40, 6.8);
    le::writeDouble(h->device + 48, 1.0);
    le::writeDouble(h->device + 56, 0.0);
}

void fillWavChannels(int n, RecordHeader *h)
{
    h->channelCount = qint16(n);
    h->sampleBits = 32;
    for (int i = 0; i < n; ++i) {
        // The instrument counts past "9" in character codes: CH9, CH:, CH; ...
        const QString name = QStringLiteral("CH") + QChar(ushort('1' + i));
        unsigned char *entry = h->channels[i];
        le::writeUtf16(entry, name, 10);
        entry[22] = quint8(i + 1);
        entry[23] = 1;
        le::writeDouble(entry + 24, 10.0);
        le::writeDouble(entry + 32, -10.0);
        le::writeDouble(entry + 40, 1.0);
        unsigned char *sensor = h->sensors[i];
        le::writeUtf16(sensor, name, 10);
        le::writeUtf16(sensor + 22, QStringLiteral("V"), 10);
        le::writeDouble(sensor + 44, 1.0);
        h->coefficients[i] = kCoefficient;
    }
}

void fillWavAcquisition(int n, qint64 dataBytes, RecordHeader *h)
{
    unsigned char *a = h->acquisition;
    a[0] = 1;
    le::writeDouble(a + 1, 0.0);
    le::writeInt32(a + 9, 1000);
    le::writeInt32(a + 13, -1000);
    a[17] = 1;
    // Integer arithmetic from left to right: 3200 data bytes over 2 channels give 3200 / 32 * 8 /
    // 2 = 400, and translate's INT_MAX bound keeps the result within qint32.
    le::writeInt32(a + 20, qint32(dataBytes / 32 * 8 / n));
    le::writeDouble(a + 24, 0.0);
    le::writeDouble(a + 32, 100000.0);
}

void fillWavCalibration(int n, RecordHeader *h)
{
    h->calibration[0] = 1;
    h->calibration[1] = 3;
    h->calibration[2] = 0;
    le::writeInt32(h->calibration + 3, n == 1 ? 2 : 1);
    const unsigned char first[4] = { 3, 0, 1, 0 };
    const unsigned char second[4] = { 4, 5, 2, 0 };
    std::memcpy(h->byteMap[0], first, 4);
    std::memcpy(h->byteMap[1], second, 4);
}

// Byte b of block s: byte b % 4 of carrier word 8 s + b / 4, which is bytes
// 4 to 7 of 16-byte frame 8 s + b / 4.
inline quint32 blockByte(const unsigned char *block, int b)
{
    // Byte 5 of a block is byte 1 of word 1: block[16 + 4 + 1], that is block[21].
    return block[(b / 4) * WavFormat::kFrameBytes + 4 + b % 4];
}

} // namespace

namespace WavFormat {

bool translate(const unsigned char *bytes, qint64 fileSize, RecordHeader *header)
{
    if (!bytes || !header || fileSize < kHeaderBytes)
        return false;
    const qint64 dataBytes = fileSize - kHeaderBytes;
    // The count is read little-endian at a fixed header offset; 0 or more than 256 is refused
    // before the header is touched.
    const int n = qFromLittleEndian<quint16>(bytes + kChannelCountOffset);
    if (n < 1 || n > 256 || dataBytes > INT_MAX)
        return false;
    header->clear();
    fillWavDevice(header);
    fillWavChannels(n, header);
    fillWavAcquisition(n, dataBytes, header);
    fillWavCalibration(n, header);
    return true;
}

qint64 blockCount(qint64 rawBytes)
{
    // One block is 16 x 8 = 128 bytes, so 1000 bytes give 1000 / 16 / 8 = 7 whole blocks, and the
    // partial rest is ignored.
    return rawBytes <= 0 ? 0 : rawBytes / kFrameBytes / kWordsPerBlock;
}

int decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel, const QVector<double *> &targets,
    const QVector<double> &factors)
{
    if (!raw || samplesPerChannel <= 0)
        return 0;
    // Slots beyond the shorter of targets and factors, or beyond eight, are not decoded.
    const int slotCount = qMin(int(kSlots), qMin(targets.size(), factors.size()));
    const int samples = int(qMin<qint64>(samplesPerChannel, blockCount(rawBytes)));
    const qint64 blockBytes = qint64(kFrameBytes) * kWordsPerBlock;
    for (int s = 0; s < samples; ++s) {
        // s is promoted to qint64 by blockBytes, so the offset cannot overflow int.
        const unsigned char *block = raw + s * blockBytes;
        for (int t = 0; t < slotCount; ++t) {
            if (!targets[t])
                continue;
            const int *at = kSlotBytes[t];
            const quint32 bits
                = (blockByte(block, at[0]) << 24) | (blockByte(block, at[1]) << 16) | (blockByte(block, at[2]) << 8);
            // The qint32 cast keeps the sign, and since the low byte is zero, dividing by 256
            // shifts back exactly: bytes FF FF FF give -256 / 256 = -1.
            targets[t][s] = double(qint32(bits) / 256) * factors[t];
        }
    }
    return samples;
}

} // namespace WavFormat
