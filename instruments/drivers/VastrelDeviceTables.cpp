// The option tables and work-mode builders of VastrelDevice.
#include "drivers/VastrelDevice.h"

#include "drivers/VastrelWorkModes.h"

namespace {

// Rate codes are 4000000 / rate - 1.
const VastrelWorkModes::RateRow kVastrelRecordingRates[]
    = { { "4M", 4000000, 0 }, { "1M", 1000000, 3 }, { "250k", 250000, 15 }, { "100k", 100000, 39 } };
// These are the display-group rates (Continuous, AC Cal). Under the formula above, 50k gives
// 4000000 / 50000 - 1 = 79.
const VastrelWorkModes::RateRow kVastrelDisplayRates[]
    = { { "10k", 10000, 399 }, { "50k", 50000, 79 }, { "100k", 100000, 39 }, { "200k", 200000, 19 } };
// Zero Cal offers only the fastest rate.
const VastrelWorkModes::RateRow kVastrelZeroCalRates[] = { { "4M", 4000000, 0 } };

// Values are microseconds, which lengthList stores with the Microseconds kind.
const VastrelWorkModes::LengthRow kVastrelRecordingLengths[] = { { "15ms", 15000 }, { "25ms", 25000 }, { "45ms", 45000 },
    { "80ms", 80000 }, { "130ms", 130000 }, { "160ms", 160000 }, { "200ms", 200000 }, { "320ms", 320000 },
    { "500ms", 500000 }, { "1s", 1000000 }, { "2s", 2000000 }, { "2.5s", 2500000 } };
const VastrelWorkModes::LengthRow kVastrelDisplayLengths[] = { { "250ms", 250000 }, { "500ms", 500000 }, { "1s", 1000000 } };
const VastrelWorkModes::LengthRow kVastrelZeroCalLengths[] = { { "50ms", 50000 } };

// Pre-triggers are negative microseconds before the trigger; the parameter block writes the
// absolute value of their sample count.
const VastrelWorkModes::LengthRow kVastrelRecordingPreTriggers[] = { { "1ms", -1000 }, { "2ms", -2000 }, { "5ms", -5000 },
    { "10ms", -10000 }, { "100ms", -100000 }, { "200ms", -200000 } };
// Every mode other than the recording ones offers only this 0 ms row.
const VastrelWorkModes::LengthRow kVastrelNoPreTrigger[] = { { "0ms", 0 } };

// The order must match OptionTables' members: three rate groups, three length groups, then
// recording and other pre-triggers.
const VastrelWorkModes::OptionTables kVastrelOptions
    = { VastrelWorkModes::rows(kVastrelRecordingRates), VastrelWorkModes::rows(kVastrelDisplayRates),
          VastrelWorkModes::rows(kVastrelZeroCalRates), VastrelWorkModes::rows(kVastrelRecordingLengths),
          VastrelWorkModes::rows(kVastrelDisplayLengths), VastrelWorkModes::rows(kVastrelZeroCalLengths),
          VastrelWorkModes::rows(kVastrelRecordingPreTriggers), VastrelWorkModes::rows(kVastrelNoPreTrigger) };

// Wraps the static builders so that assemble can ask for each mode id's lists; every call
// allocates fresh objects.
VastrelWorkModes::Tables tables()
{
    return { &VastrelDevice::buildRateList, &VastrelDevice::buildLengthList, &VastrelDevice::buildPreTriggerList };
}

} // namespace

QVector<TDeviceRate *> VastrelDevice::buildRateList(int modeId)
{
    return VastrelWorkModes::rateList(kVastrelOptions, modeId);
}

QVector<TDeviceLength *> VastrelDevice::buildLengthList(int modeId)
{
    return VastrelWorkModes::lengthList(kVastrelOptions, modeId);
}

QVector<TDeviceLength *> VastrelDevice::buildPreTriggerList(int modeId)
{
    return VastrelWorkModes::preTriggerList(kVastrelOptions, modeId);
}

// Clears the list first because assemble replaces it whole; custom lengths stay at defaultLength.
void VastrelDevice::buildWorkModes()
{
    clearWorkModes();
    VastrelWorkModes::assemble(
        this, tables(), { tr("Inter & EXT"), tr("EXT Trigger") }, VastrelWorkModes::DefaultCustomLengths);
}

// Differs only in the trigger names and in copying each mode's custom lengths from its tables.
void VastrelDevice::buildWorkModesCustom()
{
    clearWorkModes();
    VastrelWorkModes::assemble(
        this, tables(), { tr("Inter and Ext"), tr("Ext") }, VastrelWorkModes::CustomLengthsFromTables);
}
