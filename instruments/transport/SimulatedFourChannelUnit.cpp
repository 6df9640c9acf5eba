/*
 * Builds the simulated four-channel instrument's configuration page and its sample stream. page()
 * writes the information record at fixed offsets and then fills each channel through ConfigPage.
 * install() puts that page on a SimulatedInstrument and wires up a sample source and a
 * parameter-block handler that share one count of recorded channels. Each parameter block sets the
 * length of the next run and how many channels the stream interleaves. streamByte turns a stream
 * position into one byte of a 24-bit little-endian sine sample.
 */
#include "transport/SimulatedFourChannelUnit.h"

#include "page/ConfigPage.h"
#include "page/FourChannelParamBlock.h"
#include "transport/SimulatedInstrument.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

void putText(char *to, int fieldBytes, const QByteArray &text)
{
    // Copies at most fieldBytes - 1 bytes, so a field that starts zeroed keeps a terminating zero.
    // A 12-character model in a 9-byte field keeps its first 8.
    std::memcpy(to, text.constData(), size_t(qMin(int(text.size()), fieldBytes - 1)));
}

} // namespace

QByteArray SimulatedFourChannelUnit::page(const Identity &identity)
{
    char b[ConfigPage::kBytes] = {};
    qToLittleEndian<quint16>(ConfigPage::kMarker, b);
    putText(b + 2, 9, identity.model);
    putText(b + 11, 9, "V2.0");
    putText(b + 20, 9, "V1.1");
    qToLittleEndian<quint16>(quint16(identity.unitChannels), b + 29);
    qToLittleEndian<quint16>(quint16(identity.channels), b + 31);
    qToLittleEndian<quint16>(quint16(identity.units), b + 33);
    qToLittleEndian<quint16>(quint16(identity.unitIndex), b + 35);
    qToLittleEndian<quint16>(ConfigPage::kMarker, b + ConfigPage::kBodyOffset);
    const double battery[] = { 6.5, 1.0, 0.0 }; // power-off voltage, K, B
    for (int i = 0; i < 3; ++i)
        qToLittleEndian<double>(battery[i], b + 130 + 8 * i);

    // The channel records are written through ConfigPage, so their layout follows that class
    // rather than offsets here.
    ConfigPage page(QByteArray(b, ConfigPage::kBytes));
    for (int c = 0; c < kChannels; ++c) {
        TDevicePageChannel channel;
        putText(channel.name, sizeof channel.name, QByteArray("CH") + QByteArray::number(c + 1));
        putText(channel.firstRangeText, sizeof channel.firstRangeText, "10V");
        channel.firstRangeMaximum = 10.0;
        channel.firstRangeMinimum = -10.0;
        channel.firstRangeK = 1.0;
        putText(channel.secondRangeText, sizeof channel.secondRangeText, "1V");
        channel.secondRangeMaximum = 1.0;
        channel.secondRangeMinimum = -1.0;
        channel.secondRangeK = 1.0;
        putText(channel.sensorName, 21, QByteArray("SimSen") + QByteArray::number(c + 1));
        channel.sensitivity = identity.sensitivities[c];
        putText(channel.sensorUnit, 21, "mm/s");
        page.setChannel(c, channel);
    }
    return page.bytes();
}

qint32 SimulatedFourChannelUnit::amplitude(int unitIndex, int channel)
{
    // Every channel of every unit gets its own amplitude: unit 0 channel 0 is 100000, channel 3 is
    // 400000, and unit 1 channel 0 is 500000. With the unit clamped to 15, the largest is 6400000,
    // inside the signed 24-bit range.
    return 100000 * (1 + channel + kChannels * qBound(0, unitIndex, 15));
}

qint32 SimulatedFourChannelUnit::sample(int unitIndex, int channel, qint64 frame)
{
    // frame % kPeriod keeps the phase small on long runs. Frame 16 of 64 gives pi/2, the positive
    // peak.
    const double phase = 2.0 * M_PI * double(frame % kPeriod) / kPeriod;
    return qint32(std::lround(amplitude(unitIndex, channel) * std::sin(phase)));
}

unsigned char SimulatedFourChannelUnit::streamByte(int unitIndex, qint64 position, int channels)
{
    // A frame holds three bytes per recorded channel, with channels clamped to 1..4. With two
    // channels, position 7 is frame 1, slot 1: the middle byte of channel 0's sample.
    const int frameBytes = 3 * qBound(1, channels, kChannels);
    const qint64 frame = position / frameBytes;
    const int slot = int(position % frameBytes);
    // Masking to 24 bits keeps a negative sample's two's-complement low bytes, which carry its
    // sign in the stream.
    const quint32 raw = quint32(sample(unitIndex, slot / 3, frame)) & 0xFFFFFFu;
    return static_cast<unsigned char>(raw >> (8 * (slot % 3)));
}

qint64 SimulatedFourChannelUnit::recordBytes(const QByteArray &block)
{
    const FourChannelParamBlock::Fields fields = FourChannelParamBlock::decode(block);
    // The free-running modes ("Continuous" and "AC Cal", flag bit 0)
    // stream until the next start or prepare.
    if (fields.continuousFlag())
        return SimulatedInstrument::kEndlessStream;
    // Otherwise the run is the block count times 4096 bytes, widened to 64 bits first; 10 blocks
    // record 40960 bytes.
    return qint64(fields.blocks) * FourChannelParamBlock::kBlockBytes;
}

void SimulatedFourChannelUnit::install(SimulatedInstrument &instrument, const Identity &identity)
{
    instrument.setPage(page(identity));
    const int unitIndex = identity.unitIndex;
    // The channels recorded come with each block; a source a test puts in
    // place of this one is left alone.
    auto recorded = std::make_shared<int>(kChannels);
    instrument.setSampleSource(
        [unitIndex, recorded](qint64 position) { return streamByte(unitIndex, position, *recorded); });
    // The source reads the count at every byte, so a block sent during a run changes the layout of
    // the bytes read after it.
    instrument.setParameterBlockHandler([recorded](SimulatedInstrument &unit, const QByteArray &block) {
        unit.setRecordBytes(recordBytes(block));
        *recorded = FourChannelParamBlock::decode(block).enabledChannels();
    });
}

void SimulatedFourChannelUnit::install(SimulatedInstrument &instrument)
{
    install(instrument, Identity());
}
