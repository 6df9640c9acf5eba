#pragma once

#include <QtGlobal>

// One channel record of an instrument's configuration page, as the
// instrument holds it: 168 bytes, no padding. Each channel has two input
// ranges, +-10 V first and +-1 V second. Texts end at their first zero byte.
// Doubles are little-endian on the wire; ConfigPage converts, so this record
// holds host values.
#pragma pack(push, 1)
struct TDevicePageChannel
{
    char name[22] = {}; // "CH1" ... "CH4"
    quint16 reserved = 0;
    char firstRangeText[22] = {}; // "10V"
    double firstRangeMaximum = 0.0; // volts
    double firstRangeMinimum = 0.0;
    double firstRangeK = 0.0; // calibration factor of the range
    char secondRangeText[22] = {}; // "1V"
    double secondRangeMaximum = 0.0;
    double secondRangeMinimum = 0.0;
    double secondRangeK = 0.0;
    char sensorName[22] = {}; // at most 20 characters
    double sensitivity = 0.0; // volts per unit
    char sensorUnit[22] = {}; // at most 20 characters
};
#pragma pack(pop)
static_assert(sizeof(TDevicePageChannel) == 168, "TDevicePageChannel is a 168-byte page record");
