#include "transport/SimulatedVastrelUnit.h"

#include "transport/SimulatedInstrument.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr int kPageBytes = 1024;
constexpr qint64 kSamplesPerBlock = 512;

void putUnitText(QByteArray &page, int offset, const QByteArray &text, int fieldBytes)
{
    std::memcpy(page.data() + offset, text.constData(), size_t(qMin(text.size(), fieldBytes - 1)));
}

quint32 unsigned24(const QByteArray &block, int offset)
{
    const auto *b = reinterpret_cast<const unsigned char *>(block.constData()) + offset;
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16);
}

void putBigEndian(QByteArray &page, int offset, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        page[offset + i] = char((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

quint32 bits24(qint32 value)
{
    return quint32(value) & 0xFFFFFFu;
}

} // namespace

constexpr qint32 SimulatedVastrelUnit::kAmplitudes[2];

QByteArray SimulatedVastrelUnit::page(const QString &name, double sensitivity)
{
    QByteArray page(kPageBytes, '\0');
    putBigEndian(page, 0, 0x55AA, 2);
    putUnitText(page, 2, name.toUtf8(), 9);
    putUnitText(page, 11, "H1.2", 5);
    putUnitText(page, 16, "F3.4", 5);
    putUnitText(page, 21, "Sen-A", 9);
    putUnitText(page, 30, "Sen-B", 9);
    quint64 bits = 0;
    std::memcpy(&bits, &sensitivity, sizeof bits);
    putBigEndian(page, 147, bits, 8);
    return page;
}

void SimulatedVastrelUnit::install(SimulatedInstrument &instrument, const QString &name)
{
    instrument.setPage(page(name, 0.5));
    instrument.setParameterBlockHandler(&SimulatedVastrelUnit::takeParameterBlock);
}

double SimulatedVastrelUnit::rateOfCode(int code)
{
    return 4000000.0 / (code + 1);
}

qint32 SimulatedVastrelUnit::sample(int channel, qint64 index, double rate)
{
    const double phase = 2.0 * M_PI * kSignalHz * double(index) / rate;
    return qint32(std::lround(kAmplitudes[channel & 1] * std::sin(phase)));
}

unsigned char SimulatedVastrelUnit::streamByte(qint64 position, double rate, bool bothOn)
{
    const qint64 frame = position / kFrameBytes;
    const int at = int(position % kFrameBytes);
    // P: bytes 3 (high), 0, 1; Q: bytes 4 (high), 5, 2.
    const quint32 p = bits24(bothOn ? sample(0, frame, rate) : sample(0, 2 * frame, rate));
    const quint32 q = bits24(bothOn ? sample(1, frame, rate) : sample(0, 2 * frame + 1, rate));
    switch (at) {
    case 0:
        return (p >> 8) & 0xFF;
    case 1:
        return p & 0xFF;
    case 2:
        return q & 0xFF;
    case 3:
        return (p >> 16) & 0xFF;
    case 4:
        return (q >> 16) & 0xFF;
    default:
        return (q >> 8) & 0xFF;
    }
}

void SimulatedVastrelUnit::takeParameterBlock(SimulatedInstrument &instrument, const QByteArray &block)
{
    if (block.size() < 16)
        return;
    const quint8 flags = quint8(block[7]);
    const bool bothOn = flags & 0x02;
    // Flag 0x04 marks the free-running modes, "Continuous" and "AC Cal":
    // armed once at the start of a run, the instrument streams on until the
    // next start or prepare, whatever the record-length field holds (the
    // fixed count in "Continuous", the chosen length in "AC Cal"), and each
    // pass reads the next record from the stream.
    const bool continuous = flags & 0x04;
    const int code = qFromLittleEndian<quint16>(block.constData() + 11);
    const double rate = rateOfCode(code);
    // Otherwise it delivers one record, in whole blocks of 512 samples per
    // channel.
    const qint64 samples = (qint64(unsigned24(block, 13)) + kSamplesPerBlock - 1) / kSamplesPerBlock * kSamplesPerBlock;
    instrument.setRecordBytes(continuous ? SimulatedInstrument::kEndlessStream : samples * 3 * (bothOn ? 2 : 1));
    instrument.setSampleSource([rate, bothOn](qint64 position) { return streamByte(position, rate, bothOn); });
}
