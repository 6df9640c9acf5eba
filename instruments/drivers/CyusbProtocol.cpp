/*
 * Drives one opened CyUSB instrument through a UsbDeviceLink. The constructor picks the bulk
 * endpoints once, and every later call is a self-contained exchange. Memory reads and writes are
 * split into 32-byte vendor requests, and all control traffic funnels through vendorRequest. That
 * function stages the bytes in its own buffer and turns any link failure or short reply into -1.
 * Samples and the parameter packet go over the bulk endpoints found at construction; without those
 * endpoints the bulk calls fail while the control requests still work.
 */
#include "drivers/CyusbProtocol.h"

#include "usb/UsbDeviceLink.h"

#include <QVector>
#include <QtEndian>

#include <cstring>

namespace {

constexpr uint8_t kMemoryRequest = 0xAC;
constexpr uint8_t kReadyRequest = 0xAD;
constexpr uint8_t kStartRequest = 0xAE;
constexpr int kMemoryIndexHigh = 0x51;
constexpr int kMemoryIndexLow = 0x01;
constexpr int kControlWordIndexHigh = 0x25;
constexpr int kFixedRequestBytes = 32;
constexpr uint8_t kBulk = 2;

} // namespace

CyusbProtocol::CyusbProtocol(std::unique_ptr<UsbDeviceLink> link)
    : link(std::move(link))
{
    // Done once here, because the bulk calls rely on the endpoint addresses and has-flags it sets;
    // with a null link both flags stay false.
    findEndpoints();
}

CyusbProtocol::~CyusbProtocol() = default;

QString CyusbProtocol::friendlyName() const
{
    return link ? link->friendlyName() : QString();
}

void CyusbProtocol::findEndpoints()
{
    if (!link)
        return;
    // Entry 0 is the control endpoint; of several bulk endpoints of one
    // direction the one listed last serves.
    const QVector<UsbEndpoint> list = link->endpoints();
    for (int i = 1; i < list.size(); ++i) {
        const UsbEndpoint &endpoint = list.at(i);
        // The attribute value 2 is the USB bulk transfer type, so interrupt and isochronous
        // endpoints are skipped.
        if (endpoint.attributes != kBulk)
            continue;
        if (endpoint.in) {
            samples = endpoint.address;
            hasSamples = true;
        } else {
            parameters = endpoint.address;
            hasParameters = true;
        }
    }
}

int CyusbProtocol::vendorRequest(
    Direction direction, uint8_t request, int value, int index, int length, unsigned char *buffer) const
{
    // wLength is a 16-bit field, so lengths above 0xFFFF are refused before any transfer, as is a
    // non-empty request without a buffer.
    if (!link || length < 0 || length > 0xFFFF || (length > 0 && !buffer))
        return -1;
    UsbControlSetup setup;
    // 0xC0 and 0x40 are the standard bmRequestType values of a vendor request, device-to-host and
    // host-to-device respectively.
    setup.requestType = direction == DeviceToHost ? 0xC0 : 0x40;
    setup.request = request;
    setup.value = uint16_t(value);
    setup.index = uint16_t(index);
    setup.length = uint16_t(length);
    // The reply lands in a record of our own: whatever count the device
    // reports, the caller's buffer never takes more than it asked for.
    QByteArray record(length, '\0');
    auto *data = reinterpret_cast<unsigned char *>(record.data());
    if (direction == HostToDevice && length > 0)
        std::memcpy(data, buffer, size_t(length));
    // A zero-length request passes no data pointer, and a negative count from the link is a failed
    // transfer. For host-to-device requests any non-negative count is taken as success.
    const int moved = link->control(setup, length > 0 ? data : nullptr, kControlTimeoutMs);
    if (moved < 0)
        return -1;
    if (direction == DeviceToHost) {
        // A reply shorter than asked would leave stale bytes taken as the
        // instrument's: it is a failed request.
        if (moved < length)
            return -1;
        std::memcpy(buffer, data, size_t(length));
    }
    return 0;
}

int CyusbProtocol::vendorMemory(
    Direction direction, int indexHigh, int indexLow, int value, int length, unsigned char *buffer) const
{
    if (!buffer)
        return -1;
    // The two index bytes are masked and packed high byte first: indexHigh 0x51 with indexLow 0x01
    // gives index 0x5101.
    return vendorRequest(
        direction, kMemoryRequest, value, (indexHigh & 0xFF) * 256 + (indexLow & 0xFF), length, buffer);
}

int CyusbProtocol::readMemory(int address, int length, unsigned char *buffer) const
{
    // Example: the 2806-byte sensor block at 0x1200 goes as 87 requests of 32 bytes and a last one
    // of 22, at values 0x1200, 0x1220 and so on. The address wraps at 16 bits. The first failing
    // chunk ends the read with -1, and earlier chunks stay in buffer. A length of zero or less
    // sends nothing and returns 0.
    for (int offset = 0; offset < length; offset += kChunkBytes) {
        const int chunk = qMin(length - offset, kChunkBytes);
        if (vendorMemory(
                DeviceToHost, kMemoryIndexHigh, kMemoryIndexLow, (address + offset) & 0xFFFF, chunk, buffer + offset)
            != 0)
            return -1;
    }
    return 0;
}

int CyusbProtocol::writeMemory(int address, int length, const unsigned char *buffer) const
{
    for (int offset = 0; offset < length; offset += kChunkBytes) {
        const int chunk = qMin(length - offset, kChunkBytes);
        // Host-to-device requests only read the buffer.
        if (vendorMemory(HostToDevice, kMemoryIndexHigh, kMemoryIndexLow, (address + offset) & 0xFFFF, chunk,
                const_cast<unsigned char *>(buffer + offset))
            != 0)
            return -1;
    }
    return 0;
}

int CyusbProtocol::queryDataReady() const
{
    unsigned char reply[kFixedRequestBytes] = {};
    // The query always asks for 32 bytes, and vendorRequest fails it unless all 32 arrive.
    if (vendorRequest(DeviceToHost, kReadyRequest, 0, 0, kFixedRequestBytes, reply) != 0)
        return -1;
    // Only the first word counts; the rest of the reply is not the flag.
    return qFromLittleEndian<quint32>(reply) != 0 ? 1 : 0;
}

int CyusbProtocol::start() const
{
    // The start request carries 32 zero bytes as its data stage.
    unsigned char zeros[kFixedRequestBytes] = {};
    return vendorRequest(HostToDevice, kStartRequest, 0, 0, kFixedRequestBytes, zeros);
}

int CyusbProtocol::readSamples(char *buffer, int length) const
{
    if (!link || !hasSamples || !buffer || length < 0)
        return -1;
    const int moved = link->bulk(samples, reinterpret_cast<unsigned char *>(buffer), length, kBulkTimeoutMs);
    // The count is capped at length, so callers never see more bytes than the buffer holds.
    return moved < 0 ? -1 : qMin(moved, length);
}

int CyusbProtocol::sendParameterPacket(const QByteArray &packet) const
{
    if (!link || !hasParameters)
        return -1;
    // bulk needs a writable pointer; data() on this local QByteArray gives one without writing
    // through the caller's packet. Only a transfer of every byte counts as success.
    QByteArray copy = packet;
    const int moved
        = link->bulk(parameters, reinterpret_cast<unsigned char *>(copy.data()), copy.size(), kBulkTimeoutMs);
    return moved == packet.size() ? 0 : -1;
}

int CyusbProtocol::writeControlWords(const CyusbControlWords::Words &words, int count) const
{
    // count is clamped to 0..3, so at most three words go out. Word i goes to index high byte 0x25
    // + i with low byte 0x01, that is 0x2501, 0x2601 and 0x2701, each as two little-endian bytes.
    for (int i = 0; i < qBound(0, count, 3); ++i) {
        unsigned char word[2];
        qToLittleEndian<quint16>(words[size_t(i)], word);
        if (vendorMemory(HostToDevice, kControlWordIndexHigh + i, 0x01, 0, 2, word) != 0)
            return -1;
    }
    return 0;
}
