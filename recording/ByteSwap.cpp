/*
 * One template builds the value from the bytes with the first byte most significant, so bytes 12
 * 34 become 0x1234 on any host.
 */
#include "ByteSwap.h"

#include <cstdint>
#include <cstring>

namespace {
template <typename T>
void storeBigEndianAsHost(void *p)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, p, sizeof(T));
    T value = 0;
    for (unsigned char byte : bytes)
        value = T(value << 8) | T(byte);
    std::memcpy(p, &value, sizeof(T));
}
} // namespace

void swap16(void *p)
{
    storeBigEndianAsHost<uint16_t>(p);
}

void swap32(void *p)
{
    storeBigEndianAsHost<uint32_t>(p);
}

void swap64(void *p)
{
    storeBigEndianAsHost<uint64_t>(p);
}
