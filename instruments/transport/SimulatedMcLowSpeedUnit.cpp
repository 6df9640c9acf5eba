#include "transport/SimulatedMcLowSpeedUnit.h"

#include <QVector>

#include "transport/SimulatedInstrument.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr int kMcLowSpeedUnitPageBytes = 1024;
constexpr qint64 kMcLowSpeedUnitSamplesPerBlock = 512;

quint32 unsigned24At(const QByteArray &block, int offset)
{
    const auto *b = reinterpret_cast<const unsigned char *>(block.constData()) + offset;
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16);
}

void putLittleEndian16(QByteArray &page, int offset, quint16 value)
{
    page[offset] = char(value & 0xFF);
    page[offset + 1] = char(value >> 8);
}

} // namespace

QByteArray SimulatedMcLowSpeedUnit::page(const QString &model, int channels)
{
    QByteArray page(kMcLowSpeedUnitPageBytes, '\0');
    putLittleEndian16(page, 0, 0x55AA);
    const QByteArray text = model.toLatin1().left(8);
    std::memcpy(page.data() + 2, text.constData(), size_t(text.size()));
    std::memcpy(page.data() + 11, "F2.0", 4);
    std::memcpy(page.data() + 20, "H1.5", 4);
    putLittleEndian16(page, 29, quint16(channels));
    putLittleEndian16(page, 31, quint16(channels));
    putLittleEndian16(page, 33, 1);
    return page;
}

void SimulatedMcLowSpeedUnit::install(SimulatedInstrument &instrument, int channels, const QString &model)
{
    instrument.setPage(page(model, channels));
    // The stream follows the channels the driver can take; what a page
    // announces beyond them is not believed by the driver either.
    const int streamed = channels >= 1 && channels <= 32 ? channels : 8;
    instrument.setParameterBlockHandler(
        [streamed](SimulatedInstrument &unit, const QByteArray &block) { takeParameterBlock(unit, block, streamed); });
}

qint32 SimulatedMcLowSpeedUnit::amplitude(int channel)
{
    return 6000000 - 150000 * (channel % 32);
}

qint32 SimulatedMcLowSpeedUnit::sample(int channel, qint64 index, double rate)
{
    const double phase = 2.0 * M_PI * kSignalHz * double(index) / rate;
    return qint32(std::lround(amplitude(channel) * std::sin(phase)));
}

double SimulatedMcLowSpeedUnit::rateOf(int code, quint8 flags)
{
    if (code == 1 && !(flags & 0x20))
        return 100000.0;
    return code > 0 ? 50000.0 / code : 50000.0;
}

void SimulatedMcLowSpeedUnit::takeParameterBlock(SimulatedInstrument &instrument, const QByteArray &block, int channels)
{
    if (block.size() < 200)
        return;
    const quint8 flags = quint8(block[199]);
    const double rate = rateOf(quint8(block[192]), flags);
    // Flag 0x10 marks the free-running modes, "Continuous" and "AC Cal":
    // armed once at the start of a run, the instrument streams on until the
    // next start or prepare, whatever the record-length field holds (the
    // fixed count in "Continuous", the chosen length in "AC Cal").
    // Otherwise it delivers one record, in whole blocks of 512 samples per
    // channel.
    const bool continuous = flags & 0x10;
    const qint64 samples = (qint64(unsigned24At(block, 193)) + kMcLowSpeedUnitSamplesPerBlock - 1)
        / kMcLowSpeedUnitSamplesPerBlock * kMcLowSpeedUnitSamplesPerBlock;
    // It records every channel of each group of eight that its flags switch on.
    QVector<int> recorded;
    for (int c = 0; c < channels; ++c)
        if (flags & (1u << (c / 8)))
            recorded.append(c);
    const int frameBytes = 3 * qMax(1, int(recorded.size()));
    instrument.setRecordBytes(continuous ? SimulatedInstrument::kEndlessStream : samples * frameBytes);
    instrument.setSampleSource([rate, frameBytes, recorded](qint64 position) {
        const qint64 frame = position / frameBytes;
        const int within = int(position % frameBytes);
        const quint32 bits = quint32(sample(recorded.value(within / 3), frame, rate)) & 0xFFFFFFu;
        return static_cast<unsigned char>(bits >> (8 * (within % 3)));
    });
}
