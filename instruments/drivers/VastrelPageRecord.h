#pragma once

#include <QByteArray>
#include <QString>

// One of the two 188-byte records at the head of the two-channel
// instrument's configuration page. On the wire its numbers are big-endian:
// a 16-bit word at 0, 32-bit words at 39, 43 and 47 and sixteen doubles
// from 51; the record keeps them in host order. The rest are texts, each
// read up to its first zero and never past its field.
class VastrelPageRecord
{
public:
    static constexpr int kBytes = 188;
    static constexpr int kSensitivityOffset = 147;

    // A zero record (no instrument data).
    VastrelPageRecord();
    // The record at `offset` of a page; bytes the page lacks are zero.
    static VastrelPageRecord fromPage(const QByteArray &page, int offset);

    const QByteArray &bytes() const { return hostBytes; }
    bool isEmpty() const;

    QString deviceName() const { return text(2, 9); }
    QString hardwareVersion() const { return text(11, 5); }
    QString firmwareVersion() const { return text(16, 5); }
    // Sensor 0 or 1.
    QString sensorName(int index) const;
    double sensitivity() const { return doubleAt(kSensitivityOffset); }

    QString text(int offset, int fieldBytes) const;
    double doubleAt(int offset) const;

private:
    void swapField(int offset, int width);

    QByteArray hostBytes;
};
