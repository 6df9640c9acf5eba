// The option tables and work-mode builder of McLowSpeed.
#include "drivers/McLowSpeed.h"

#include "drivers/VastrelWorkModes.h"

namespace {

// Below 100 kHz the code is 50000 / rate; 100 kHz shares code 1 with 50 kHz
// and is told apart by the parameter block's flags.
const VastrelWorkModes::RateRow kMcLowRecordingRates[]
    = { { "100k", 100000, 1 }, { "50k", 50000, 1 }, { "25k", 25000, 2 }, { "10k", 10000, 5 }, { "5k", 5000, 10 } };
// Display rates keep the same rule down to 1 kHz: 50000 / 2000 = 25 and 50000 / 1000 = 50.
const VastrelWorkModes::RateRow kMcLowDisplayRates[] = { { "50k", 50000, 1 }, { "25k", 25000, 2 }, { "10k", 10000, 5 },
    { "5k", 5000, 10 }, { "2k", 2000, 25 }, { "1k", 1000, 50 } };
// Zero calibration offers only 50 kHz, code 1.
const VastrelWorkModes::RateRow kMcLowZeroCalRates[] = { { "50k", 50000, 1 } };

// Each value is its label in microseconds: 10ms is 10000 and 1s is 1000000.
const VastrelWorkModes::LengthRow kMcLowRecordingLengths[] = { { "10ms", 10000 }, { "20ms", 20000 }, { "1s", 1000000 },
    { "2s", 2000000 }, { "5s", 5000000 }, { "10s", 10000000 }, { "20S", 20000000 } };
const VastrelWorkModes::LengthRow kMcLowDisplayLengths[] = { { "250ms", 250000 }, { "500ms", 500000 }, { "1s", 1000000 } };
const VastrelWorkModes::LengthRow kMcLowZeroCalLengths[] = { { "500ms", 500000 } };

// Pre-trigger values are negative. The parameter block stores only the magnitude of the count that
// results.
const VastrelWorkModes::LengthRow kMcLowRecordingPreTriggers[] = { { "0ms", 0 }, { "1ms", -1000 }, { "2ms", -2000 },
    { "5ms", -5000 }, { "10ms", -10000 }, { "100ms", -100000 }, { "200ms", -200000 } };
// A single 0 ms row, for a pre-trigger choice that offers nothing else.
const VastrelWorkModes::LengthRow kMcLowNoPreTrigger[] = { { "0ms", 0 } };

// All three list builders below read this one bundle and pick the rows by mode id.
const VastrelWorkModes::OptionTables kMcLowOptions
    = { VastrelWorkModes::rows(kMcLowRecordingRates), VastrelWorkModes::rows(kMcLowDisplayRates),
          VastrelWorkModes::rows(kMcLowZeroCalRates), VastrelWorkModes::rows(kMcLowRecordingLengths),
          VastrelWorkModes::rows(kMcLowDisplayLengths), VastrelWorkModes::rows(kMcLowZeroCalLengths),
          VastrelWorkModes::rows(kMcLowRecordingPreTriggers), VastrelWorkModes::rows(kMcLowNoPreTrigger) };

} // namespace

QVector<TDeviceRate *> McLowSpeed::buildRateList(int modeId)
{
    return VastrelWorkModes::rateList(kMcLowOptions, modeId);
}

QVector<TDeviceLength *> McLowSpeed::buildLengthList(int modeId)
{
    return VastrelWorkModes::lengthList(kMcLowOptions, modeId);
}

QVector<TDeviceLength *> McLowSpeed::buildPreTriggerList(int modeId)
{
    return VastrelWorkModes::preTriggerList(kMcLowOptions, modeId);
}

void McLowSpeed::buildWorkModes()
{
    // Existing modes are cleared first, so building again does not add a second set.
    clearWorkModes();
    // Passes the three builders above as member pointers, so every mode's options come from
    // kMcLowOptions.
    VastrelWorkModes::assemble(this,
        { &McLowSpeed::buildRateList, &McLowSpeed::buildLengthList, &McLowSpeed::buildPreTriggerList },
        { tr("INTER & EXT"), tr("EXT Trigger") }, VastrelWorkModes::CustomLengthsFromTables);
}
