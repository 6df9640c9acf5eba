/*
 * Copies a 188-byte record out of the configuration page and turns its big-endian numeric fields
 * into host order in place; texts and doubles are then read from those converted bytes. fromPage
 * zero-fills the record before copying what the page holds, so a short page leaves the tail zero.
 * Each numeric field is swapped exactly once, inside fromPage, and text and doubleAt bound every
 * read by kBytes.
 */
#include "drivers/VastrelPageRecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// Three 4-byte words end at 51, where the doubles begin; 16 doubles of 8 bytes end at 179, inside
// 188.
constexpr int kWordOffsets[] = { 39, 43, 47 };
constexpr int kFirstDouble = 51;
constexpr int kDoubles = 16;
} // namespace

VastrelPageRecord::VastrelPageRecord()
    : hostBytes(kBytes, '\0')
{
}

VastrelPageRecord VastrelPageRecord::fromPage(const QByteArray &page, int offset)
{
    VastrelPageRecord record;
    // An offset outside the page yields an all-zero record, for which isEmpty is true.
    if (offset < 0 || offset >= page.size())
        return record;
    // A 300-byte page read at offset 188 copies 112 bytes and leaves 112..187 zero; swapping zero
    // fields changes nothing.
    const int available = std::min(kBytes, page.size() - offset);
    std::memcpy(record.hostBytes.data(), page.constData() + offset, size_t(available));
    record.swapField(0, 2);
    for (int word : kWordOffsets)
        record.swapField(word, 4);
    for (int i = 0; i < kDoubles; ++i)
        record.swapField(kFirstDouble + 8 * i, 8);
    return record;
}

void VastrelPageRecord::swapField(int offset, int width)
{
    // Big-endian on the wire; reversing it gives host order on the
    // little-endian machines the program is built for.
    if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        return;
    char *field = hostBytes.data() + offset;
    std::reverse(field, field + width);
}

bool VastrelPageRecord::isEmpty() const
{
    return std::all_of(hostBytes.cbegin(), hostBytes.cend(), [](char c) { return c == 0; });
}

QString VastrelPageRecord::sensorName(int index) const
{
    // Sensor 0 is the 9-byte field at 21 and sensor 1 the one at 30.
    if (index < 0 || index > 1)
        return QString();
    return text(21 + 9 * index, 9);
}

QString VastrelPageRecord::text(int offset, int fieldBytes) const
{
    if (offset < 0 || fieldBytes <= 0 || offset >= kBytes)
        return QString();
    // The width is clipped to the record, and a field with no zero byte is returned whole.
    const int width = std::min(fieldBytes, kBytes - offset);
    const char *start = hostBytes.constData() + offset;
    const int length = int(std::find(start, start + width, '\0') - start);
    return QString::fromUtf8(start, length);
}

double VastrelPageRecord::doubleAt(int offset) const
{
    double value = 0.0;
    if (offset < 0 || offset + 8 > kBytes)
        return value;
    // The bytes are already in host order, so a plain copy gives the value; sensitivity at 147 is
    // double number 12 (51 + 8 × 12).
    std::memcpy(&value, hostBytes.constData() + offset, sizeof value);
    return value;
}
