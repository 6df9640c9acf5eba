#include "transport/SimulatedSetUnit.h"

#include "transport/SimulatedInstrument.h"

qint64 SimulatedSetUnit::recordSamples(const QByteArray &block)
{
    if (block.size() < 11)
        return 0;
    const auto byte = [&block](int i) { return qint64(static_cast<unsigned char>(block.at(i))); };
    return qMax<qint64>(0, (byte(8) | byte(9) << 8 | byte(10) << 16) - 511);
}

qint64 SimulatedSetUnit::recordBytes(const QByteArray &block, int units)
{
    // Bit 0 of the flags word at offset 6 marks the free-running modes,
    // "Continuous" and "AC Cal": the unit streams until the next start or
    // prepare.
    if (block.size() > 6 && (block.at(6) & 0x01))
        return SimulatedInstrument::kEndlessStream;
    const qint64 align = 512 * qBound(1, units, 4);
    const qint64 samples = (recordSamples(block) + align - 1) / align * align;
    return samples * SimulatedFourChannelUnit::kFrameBytes;
}

void SimulatedSetUnit::install(SimulatedInstrument &instrument, const SimulatedFourChannelUnit::Identity &identity)
{
    SimulatedFourChannelUnit::install(instrument, identity);
    const int units = identity.units;
    instrument.setParameterBlockHandler([units](SimulatedInstrument &unit, const QByteArray &block) {
        unit.setRecordBytes(recordBytes(block, units));
    });
}
