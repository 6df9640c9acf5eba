#pragma once
// Appends fields of binary file formats (WAV, zip) in little-endian order.

#include <QByteArray>
#include <QtEndian>

namespace LittleEndianBytes {

inline void append16(QByteArray &bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, 2);
}

inline void append32(QByteArray &bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

} // namespace LittleEndianBytes
