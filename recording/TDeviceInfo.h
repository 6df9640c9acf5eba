#pragma once

#include <cstdint>

// The instrument's own description of itself, exactly as instruments send it.
#pragma pack(push, 1)
struct TDeviceInfo
{
    uint16_t marker = 0; // 0x55AA in a valid record
    char modelAndSerial[9] = {};
    char hardwareVersion[9] = {};
    char softwareVersion[9] = {};
    uint16_t values[4] = {}; // the last three: channels per unit, units in the set, unit index
};
#pragma pack(pop)
static_assert(sizeof(TDeviceInfo) == 37, "TDeviceInfo is a 37-byte wire record");

constexpr uint16_t kDeviceInfoMarker = 0x55AA;
