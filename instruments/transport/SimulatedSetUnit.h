#pragma once

#include "transport/SimulatedFourChannelUnit.h"

#include <QByteArray>

class SimulatedInstrument;

// A simulated unit of a multi-unit instrument: the page and waveform of a
// four-channel unit, and a parameter-block handler that reads the record
// length the block asks for. Each unit of a set records its own share of
// the run: the record count of the block (less the 511 the units add),
// rounded up to the set's alignment of 512 samples per unit, in frames of
// the unit's four channels.
class SimulatedSetUnit
{
public:
    // identity.units and identity.unitIndex place the unit in its set.
    static void install(SimulatedInstrument &instrument, const SimulatedFourChannelUnit::Identity &identity);

    // The record count a block carries: its 24-bit field at offset 8, less 511.
    static qint64 recordSamples(const QByteArray &block);
    // The sample bytes a unit of a set of `units` records for a block.
    static qint64 recordBytes(const QByteArray &block, int units);
};
