/*
 * Reads the length an .rvd recording announces from little-endian header fields at fixed offsets.
 * announced first compares the leading bytes with the magic, then reads the header length. Two
 * offset fields then lead to the channel count and to the per-channel sample count in the
 * acquisition block.
 */
#include "RvdLength.h"

#include <QtEndian>

namespace {
const unsigned char kMagic[7] = { 0x67, 0x64, 0xA9, 0x4C, 0x41, 0x16, 0x03 };
const int kHeadBytes = 187;
const int kChannelOffsetField = 143;
const int kAcquisitionOffsetField = 159;
const int kHeaderLengthField = 183;
const int kSamplesPerChannelInBlock = 20;
const int kBytesPerSample = 4;

bool has(const QByteArray &bytes, qint64 at, int size)
{
    return at >= 0 && at + size <= bytes.size();
}

const uchar *at(const QByteArray &bytes, qint64 offset)
{
    return reinterpret_cast<const uchar *>(bytes.constData()) + offset;
}
} // namespace

qint64 RvdLength::announced(const QByteArray &head)
{
    if (head.size() < int(sizeof kMagic) || memcmp(head.constData(), kMagic, sizeof kMagic) != 0)
        return -1;
    // The magic matches but the fixed fields are not all here yet; returning 187 says at least
    // that many bytes are needed.
    if (head.size() < kHeadBytes)
        return kHeadBytes;
    const qint64 headerLength = qFromLittleEndian<qint32>(at(head, kHeaderLengthField));
    qint64 length = qMax<qint64>(headerLength, kHeadBytes);
    const qint64 channelAt = qFromLittleEndian<quint32>(at(head, kChannelOffsetField));
    const qint64 acquisitionAt = qFromLittleEndian<quint32>(at(head, kAcquisitionOffsetField));
    if (!has(head, channelAt, 2) || !has(head, acquisitionAt + kSamplesPerChannelInBlock, 4))
        return qMax<qint64>(length, head.size() + 1); // the header itself is cut short
    const qint64 channels = qFromLittleEndian<qint16>(at(head, channelAt));
    const qint64 samples = qFromLittleEndian<qint32>(at(head, acquisitionAt + kSamplesPerChannelInBlock));
    if (channels > 0 && samples > 0)
        length += channels * samples * kBytesPerSample;
    return length;
}
