#pragma once

#include "TDeviceInfo.h"
#include "page/TDevicePageChannel.h"

#include <QByteArray>
#include <QVector>

struct TDeviceDimRecord;
class TDeviceChannel;

// The 1024-byte configuration page of the four-channel instruments: the
// instrument information at its head, and from byte 128 a body with the
// battery values and four channel records. All numbers on the page are
// little-endian. The page is untrusted instrument input: every read is
// bounded by the page's fixed size, and what it announces is clamped.
class ConfigPage
{
public:
    static constexpr int kBytes = 1024;
    static constexpr int kInfoBytes = 37;
    static constexpr int kBodyOffset = 128;
    static constexpr int kChannelOffset = 182;
    static constexpr int kChannelBytes = 168;
    static constexpr int kChannels = 4;
    static constexpr int kReservedTailOffset = 854;
    static constexpr quint16 kMarker = 0x55AA;

    // A zero page.
    ConfigPage();
    // Takes the bytes of a page; a short image is padded with zeros, a long one cut.
    explicit ConfigPage(const QByteArray &bytes);

    const QByteArray &bytes() const { return pageBytes; }

    TDeviceInfo info() const;
    bool infoValid() const;
    bool bodyValid() const;
    // The 16-bit value at `offset` of the page.
    quint16 word(int offset) const;

    double powerOffVoltage() const;
    double batteryK() const;
    double batteryB() const;
    // Channel record i, 0 to 3; a zero record for any other index.
    TDevicePageChannel channel(int index) const;
    void setChannel(int index, const TDevicePageChannel &record);

    // Takes a read page into a driver: the first 37 bytes become `info`
    // unchanged; with a valid information marker the record takes the
    // identity texts and the channel count (at most 4); with a valid body as
    // well, the sensors, range factors and battery values. What the page does
    // not validly give keeps the values the record had (the driver's defaults).
    void takeInto(TDeviceDimRecord *record, TDeviceInfo *info) const;

    // Rebuilds the body in this page from the record, the information copy
    // and the channels' ranges, before the page is written back.
    void rebuildBody(
        const TDeviceDimRecord &record, const TDeviceInfo &info, const QVector<TDeviceChannel *> &channels);

    // The page sent to the instrument: the information copy, zeros up to the
    // body, then the body and tail of `stored`.
    static QByteArray pageToWrite(const TDeviceInfo &info, const ConfigPage &stored);

private:
    double doubleAt(int offset) const;
    void putDouble(int offset, double value);
    void putWord(int offset, quint16 value);
    // Writes `text` and its terminating zero; the rest of the field keeps its bytes.
    void putText(int offset, int fieldBytes, const char *text);

    QByteArray pageBytes;
};
