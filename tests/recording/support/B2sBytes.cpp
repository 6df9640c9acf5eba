/*
 * Turns a B2sBytes description into B2S file bytes: a zeroed 3,072-byte header holding text
 * fields, big-endian floats and doubles, single code bytes and two 32-bit zero points at fixed
 * offsets, followed by one 6-byte frame appended per value pair. The helpers only overwrite bytes
 * that already exist, so each offset they receive lies inside the header.
 */
#include "B2sBytes.h"

#include <cstring>

namespace {
void putBytes(QByteArray &b, int at, const void *from, int count)
{
    std::memcpy(b.data() + at, from, size_t(count));
}
void putBig(QByteArray &b, int at, quint64 value, int width)
{
    // Stores the low `width` bytes most significant first: width 4 with 0x01020304 gives 01 02 03
    // 04.
    for (int i = 0; i < width; ++i)
        b[at + i] = char((value >> (8 * (width - 1 - i))) & 0xFF);
}
void putBigDouble(QByteArray &b, int at, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    putBig(b, at, bits, 8);
}
void putBigFloat(QByteArray &b, int at, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    putBig(b, at, bits, 4);
}
void putText(QByteArray &b, int at, const QByteArray &text, int field)
{
    // Text longer than its field is cut to the field's width; shorter text leaves the rest of the
    // zeroed field as zero bytes.
    putBytes(b, at, text.constData(), qMin(text.size(), field));
}
} // namespace

QByteArray B2sBytes::build() const
{
    QByteArray b(3072, '\0');
    putText(b, 0x1E, deviceName, 9);
    putText(b, 0x27, hardware, 5);
    putText(b, 0x2C, firmware, 5);
    putText(b, 0x31, sensor1, 9);
    putText(b, 0x3A, sensor2, 9);
    putBigFloat(b, 0x43, powerOff);
    putBigFloat(b, 0x47, batteryK);
    putBigFloat(b, 0x4B, batteryB);
    for (int i = 0; i < 12; ++i)
        putBigDouble(b, 0x4F + 8 * i, factors[i]);
    putBigDouble(b, 0xAF, sensitivity1);
    putBigDouble(b, 0xB7, sensitivity2);
    b[0xD0] = char(triggerCode);
    b[0xD2] = char(preTriggerCode);
    b[0xD3] = char(rangeCode);
    b[0xD5] = char(secondChannel);
    b[0xD6] = char(rateCode);
    putBig(b, 0x400, quint32(zero1), 4);
    putBig(b, 0x404, quint32(zero2), 4);
    for (const auto &frame : frames) {
        // First value: bytes 3, 0, 1 from the most significant; second: 4, 5, 2.
        const quint32 a = quint32(frame.first) & 0xFFFFFF;
        const quint32 c = quint32(frame.second) & 0xFFFFFF;
        char f[6];
        f[3] = char(a >> 16);
        f[0] = char(a >> 8);
        f[1] = char(a);
        f[4] = char(c >> 16);
        f[5] = char(c >> 8);
        f[2] = char(c);
        b.append(f, 6);
    }
    return b;
}
