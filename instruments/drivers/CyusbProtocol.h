#pragma once

#include "drivers/CyusbControlWords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class UsbDeviceLink;

// The exchanges with the CyUSB instrument over one opened device: vendor
// requests on endpoint 0 (memory in chunks of 32 bytes, control words,
// data-ready query, start), the parameter packet on the bulk OUT endpoint
// and the samples on the bulk IN endpoint. Every request stands alone; the
// object holds no state but the link and its endpoints. Results: 0 or a
// byte count on success, -1 on failure.
class CyusbProtocol
{
public:
    enum Direction { HostToDevice = 0, DeviceToHost = 1 };
    static constexpr int kChunkBytes = 32;
    static constexpr int kControlTimeoutMs = 2000;
    static constexpr int kBulkTimeoutMs = 10000;

    // Null link: every exchange fails and the query answers "no data".
    explicit CyusbProtocol(std::unique_ptr<UsbDeviceLink> link);
    ~CyusbProtocol();

    bool isOpen() const { return link != nullptr; }
    QString friendlyName() const;
    uint8_t sampleEndpoint() const { return samples; }
    uint8_t parameterEndpoint() const { return parameters; }

    int vendorMemory(
        Direction direction, int indexHigh, int indexLow, int value, int length, unsigned char *buffer) const;
    int readMemory(int address, int length, unsigned char *buffer) const;
    int writeMemory(int address, int length, const unsigned char *buffer) const;
    // 1 when the instrument has samples ready, 0 when not, -1 on failure.
    int queryDataReady() const;
    int start() const;
    // The bytes actually moved (fewer than asked on a short transfer), or -1.
    int readSamples(char *buffer, int length) const;
    int sendParameterPacket(const QByteArray &packet) const;
    // Word 0 alone, or words 0, 1 and 2, as count says; the first failure ends.
    int writeControlWords(const CyusbControlWords::Words &words, int count) const;

private:
    int vendorRequest(
        Direction direction, uint8_t request, int value, int index, int length, unsigned char *buffer) const;
    void findEndpoints();

    std::unique_ptr<UsbDeviceLink> link;
    uint8_t samples = 0;
    uint8_t parameters = 0;
    bool hasSamples = false;
    bool hasParameters = false;
};
