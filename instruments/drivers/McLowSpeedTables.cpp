// The option tables and work-mode builder of McLowSpeed.
#include "drivers/McLowSpeed.h"

#include "drivers/VastrelWorkModes.h"

namespace {

// Below 100 kHz the code is 50000 / rate; 100 kHz shares code 1 with 50 kHz
// and is told apart by the parameter block's flags.
const VastrelWorkModes::RateRow kRecordingRates[]
    = { { "100k", 100000, 1 }, { "50k", 50000, 1 }, { "25k", 25000, 2 }, { "10k", 10000, 5 }, { "5k", 5000, 10 } };
const VastrelWorkModes::RateRow kDisplayRates[] = { { "50k", 50000, 1 }, { "25k", 25000, 2 }, { "10k", 10000, 5 },
    { "5k", 5000, 10 }, { "2k", 2000, 25 }, { "1k", 1000, 50 } };
const VastrelWorkModes::RateRow kZeroCalRates[] = { { "50k", 50000, 1 } };

const VastrelWorkModes::LengthRow kRecordingLengths[] = { { "10ms", 10000 }, { "20ms", 20000 }, { "1s", 1000000 },
    { "2s", 2000000 }, { "5s", 5000000 }, { "10s", 10000000 }, { "20S", 20000000 } };
const VastrelWorkModes::LengthRow kDisplayLengths[] = { { "250ms", 250000 }, { "500ms", 500000 }, { "1s", 1000000 } };
const VastrelWorkModes::LengthRow kZeroCalLengths[] = { { "500ms", 500000 } };

const VastrelWorkModes::LengthRow kRecordingPreTriggers[] = { { "0ms", 0 }, { "1ms", -1000 }, { "2ms", -2000 },
    { "5ms", -5000 }, { "10ms", -10000 }, { "100ms", -100000 }, { "200ms", -200000 } };
const VastrelWorkModes::LengthRow kNoPreTrigger[] = { { "0ms", 0 } };

const VastrelWorkModes::OptionTables kOptions
    = { VastrelWorkModes::rows(kRecordingRates), VastrelWorkModes::rows(kDisplayRates),
          VastrelWorkModes::rows(kZeroCalRates), VastrelWorkModes::rows(kRecordingLengths),
          VastrelWorkModes::rows(kDisplayLengths), VastrelWorkModes::rows(kZeroCalLengths),
          VastrelWorkModes::rows(kRecordingPreTriggers), VastrelWorkModes::rows(kNoPreTrigger) };

} // namespace

QVector<TDeviceRate *> McLowSpeed::buildRateList(int modeId)
{
    return VastrelWorkModes::rateList(kOptions, modeId);
}

QVector<TDeviceLength *> McLowSpeed::buildLengthList(int modeId)
{
    return VastrelWorkModes::lengthList(kOptions, modeId);
}

QVector<TDeviceLength *> McLowSpeed::buildPreTriggerList(int modeId)
{
    return VastrelWorkModes::preTriggerList(kOptions, modeId);
}

void McLowSpeed::buildWorkModes()
{
    clearWorkModes();
    VastrelWorkModes::assemble(this,
        { &McLowSpeed::buildRateList, &McLowSpeed::buildLengthList, &McLowSpeed::buildPreTriggerList },
        { tr("INTER & EXT"), tr("EXT Trigger") }, VastrelWorkModes::CustomLengthsFromTables);
}
