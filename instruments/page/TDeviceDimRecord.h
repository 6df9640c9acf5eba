#pragma once

#include <cstdint>

// The drivers' working copy of an instrument's identity, sensors, battery
// values and calibration, filled from its configuration page. Packed, so the
// record keeps the same layout wherever it is copied. Texts always keep a
// terminating zero within their field.
#pragma pack(push, 1)
struct TDeviceDimRecord
{
    static constexpr int kMaxChannels = 32;
    static constexpr int kFactorsPerChannel = 6;
    static constexpr int kNameBytes = 20;
    static constexpr int kVersionBytes = 5;

    uint16_t marker = 0; // 0x55AA once filled
    int32_t channelCount = 0; // entries below in use
    char model[kNameBytes] = {}; // the instrument's device name
    char hardwareVersion[kVersionBytes] = {};
    char firmwareVersion[kVersionBytes] = {};
    char sensorNames[kMaxChannels][kNameBytes] = {};
    char sensorUnits[kMaxChannels][kNameBytes] = {};
    double powerOffVoltage = 0.0;
    double batteryK = 0.0;
    double batteryB = 0.0;
    // Per channel: entry 0 the first range, entry 1 the second; 2 to 5 unused.
    double rangeFactors[kMaxChannels][kFactorsPerChannel] = {};
    double rangeZeroOffsets[kMaxChannels][kFactorsPerChannel] = {};
    double sensitivities[kMaxChannels] = {}; // volts per unit
    // One bit per input type: 0 Fixed, 1 DC, 2 AC, 3 ICP, 4 Bridge.
    uint16_t inputTypeMasks[kMaxChannels] = {};
};
#pragma pack(pop)
static_assert(sizeof(TDeviceDimRecord) == 4732, "TDeviceDimRecord is packed");
