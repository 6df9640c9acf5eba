#pragma once

#include <cstdint>

// The instrument's date and time as it sends it.
#pragma pack(push, 1)
struct TDeviceClock
{
    int32_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t dayOfWeek = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};
#pragma pack(pop)
static_assert(sizeof(TDeviceClock) == 10, "TDeviceClock is a 10-byte wire record");
