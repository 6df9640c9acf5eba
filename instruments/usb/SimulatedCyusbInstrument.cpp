/*
 * Simulates the CyUSB instrument in memory. Every call from a SimulatedLink lands in control() or
 * bulk(), which take the single mutex, log the request and answer from the instrument's state.
 * Memory requests read and write a 64 KiB store, another vendor request sets one of three control
 * words, and the start request arms the instrument and restarts its stream. Bulk OUT packets
 * choose the channels each frame holds, and bulk IN reads build frames of sine samples from the
 * stream position, so every byte is predictable. The fault switches are read by these same
 * answers.
 */
#include "usb/SimulatedCyusbInstrument.h"

#include "transport/InstrumentFailure.h"

#include <QMutexLocker>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The store spans the whole 16-bit range that setup.value can address.
constexpr int kMemoryBytes = 0x10000;
constexpr int kInfoAddress = 0x1F00;
constexpr uint8_t kMemoryVendorRequest = 0xAC;
constexpr uint8_t kReadyVendorRequest = 0xAD;
constexpr uint8_t kStartVendorRequest = 0xAE;
constexpr uint16_t kMemoryIndex = 0x5101;
constexpr uint8_t kDeviceToHost = 0x80;

// Forwards each call to the instrument, which must outlive the link. The timeouts are ignored
// because answers come at once.
class SimulatedLink : public UsbDeviceLink
{
public:
    explicit SimulatedLink(SimulatedCyusbInstrument *instrument)
        : instrument(instrument)
    {
    }
    uint16_t vendorId() const override { return instrument->vendorId(); }
    uint16_t productId() const override { return instrument->productId(); }
    QString friendlyName() const override { return instrument->friendlyName(); }
    QVector<UsbEndpoint> endpoints() const override { return instrument->endpoints(); }
    int control(const UsbControlSetup &setup, unsigned char *data, int) override
    {
        return noted(instrument->control(setup, data));
    }
    int bulk(uint8_t endpoint, unsigned char *data, int length, int) override
    {
        return noted(instrument->bulk(endpoint, data, length));
    }

private:
    // A failed transfer keeps its reason as the libusb link does (an I/O error).
    int noted(int moved) const
    {
        if (moved < 0)
            InstrumentFailure::record(
                InstrumentFailure::fromUsb(instrument->friendlyName(), kIoError, QStringLiteral("LIBUSB_ERROR_IO")));
        return moved;
    }
    static constexpr int kIoError = -1;

    SimulatedCyusbInstrument *instrument;
};

} // namespace

SimulatedCyusbInstrument::SimulatedCyusbInstrument(int channels, uint16_t vendorId, uint16_t productId)
    : channels(channels)
    , vendor(vendorId)
    , product(productId)
    , store(kMemoryBytes, '\0')
{
    // Channel k starts with amplitude 1000 x (k + 1): 1000 for channel 0, 16000 for channel 15. A
    // negative channel count creates none.
    for (int k = 0; k < qMax(0, channels); ++k)
        amplitudes.append(1000 * (k + 1));
    writeInfoRecord("CY16SIM", channels);
}

std::unique_ptr<UsbDeviceLink> SimulatedCyusbInstrument::connect()
{
    return std::unique_ptr<UsbDeviceLink>(new SimulatedLink(this));
}

QByteArray SimulatedCyusbInstrument::memory(int address, int length) const
{
    QMutexLocker locker(&lock);
    // QByteArray::mid returns fewer bytes, or none, when the range runs past the store.
    return store.mid(address, length);
}

void SimulatedCyusbInstrument::setMemory(int address, const QByteArray &bytes)
{
    QMutexLocker locker(&lock);
    // A range that does not fit wholly is ignored, not clipped, and so is a negative address.
    if (address >= 0 && address + bytes.size() <= store.size())
        std::memcpy(store.data() + address, bytes.constData(), size_t(bytes.size()));
}

void SimulatedCyusbInstrument::writeInfoRecord(const QByteArray &name, int channelCount)
{
    // Layout: a little-endian 0x55AA marker at byte 0, the name cut to 8 bytes at 2, version texts
    // at 11 and 20, the channel count twice at 29 and 31, and 1 at 33. The other bytes stay zero.
    uchar r[37] = {};
    qToLittleEndian<quint16>(0x55AA, r);
    std::memcpy(r + 2, name.constData(), size_t(qMin(8, name.size())));
    std::memcpy(r + 11, "V2.1", 4);
    std::memcpy(r + 20, "V3.0", 4);
    qToLittleEndian<quint16>(quint16(channelCount), r + 29);
    qToLittleEndian<quint16>(quint16(channelCount), r + 31);
    qToLittleEndian<quint16>(1, r + 33);
    setMemory(kInfoAddress, QByteArray(reinterpret_cast<const char *>(r), sizeof r));
}

int SimulatedCyusbInstrument::amplitude(int channel) const
{
    QMutexLocker locker(&lock);
    // Channels without an amplitude read as 0.
    return amplitudes.value(channel, 0);
}

void SimulatedCyusbInstrument::setAmplitude(int channel, int counts)
{
    QMutexLocker locker(&lock);
    // Channels out of range are ignored.
    if (channel >= 0 && channel < amplitudes.size())
        amplitudes[channel] = counts;
}

uint16_t SimulatedCyusbInstrument::sampleAt(int channel, qint64 frame) const
{
    // With amplitude 1000, frame 25 gives phase pi/2 and the value 33768. Frame 125 gives the same
    // value, since the phase repeats every kWavePeriod frames.
    const double phase = 2.0 * M_PI * double(frame % kWavePeriod) / kWavePeriod;
    const long value = 32768 + std::lround(amplitudes.value(channel, 0) * std::sin(phase));
    // The result is clamped to 16 bits: amplitude 40000 at frame 25 would give 72768 and reads as
    // 65535.
    return uint16_t(qBound(0L, value, 65535L));
}

void SimulatedCyusbInstrument::setMemoryReadable(bool readable)
{
    QMutexLocker locker(&lock);
    memoryReadable = readable;
}

void SimulatedCyusbInstrument::failRequestsFrom(int ordinal)
{
    QMutexLocker locker(&lock);
    failFrom = ordinal;
}

void SimulatedCyusbInstrument::setOverReport(int extraBytes)
{
    QMutexLocker locker(&lock);
    overReport = extraBytes;
}

void SimulatedCyusbInstrument::setBulkReadLimit(int bytes)
{
    QMutexLocker locker(&lock);
    bulkLimit = bytes;
}

void SimulatedCyusbInstrument::setBulkFails(bool fails)
{
    QMutexLocker locker(&lock);
    bulkFails = fails;
}

void SimulatedCyusbInstrument::failSampleReadsFrom(qint64 streamByte)
{
    QMutexLocker locker(&lock);
    sampleFailureAt = streamByte;
}

void SimulatedCyusbInstrument::setNoisyReadyReply(bool noisy)
{
    QMutexLocker locker(&lock);
    noisyReady = noisy;
}

void SimulatedCyusbInstrument::setLogLimit(int entries)
{
    QMutexLocker locker(&lock);
    // A negative limit is stored as 0, meaning no limit.
    logLimit = qMax(0, entries);
}

void SimulatedCyusbInstrument::setStalled(bool stalled)
{
    QMutexLocker locker(&lock);
    stalledSampler = stalled;
}

void SimulatedCyusbInstrument::stallFrom(qint64 streamByte)
{
    QMutexLocker locker(&lock);
    stallByte = streamByte;
}

QVector<SimulatedUsbRequest> SimulatedCyusbInstrument::requests() const
{
    QMutexLocker locker(&lock);
    return log;
}

QVector<QByteArray> SimulatedCyusbInstrument::parameterPackets() const
{
    QMutexLocker locker(&lock);
    return packets;
}

void SimulatedCyusbInstrument::clearLog()
{
    QMutexLocker locker(&lock);
    log.clear();
    packets.clear();
    // Resetting the count restarts the ordinals that failRequestsFrom compares against.
    loggedRequests = 0;
}

uint16_t SimulatedCyusbInstrument::controlWord(int index) const
{
    QMutexLocker locker(&lock);
    // Indexes outside 0..2 read as 0.
    return index >= 0 && index < 3 ? words[index] : 0;
}

bool SimulatedCyusbInstrument::isArmed() const
{
    QMutexLocker locker(&lock);
    return armed;
}

QString SimulatedCyusbInstrument::friendlyName() const
{
    return QStringLiteral("Simulated CyUSB instrument %1:%2")
        .arg(vendor, 4, 16, QLatin1Char('0'))
        .arg(product, 4, 16, QLatin1Char('0'));
}

QVector<UsbEndpoint> SimulatedCyusbInstrument::endpoints() const
{
    // An earlier bulk IN and an interrupt endpoint that the driver must pass over.
    return { UsbEndpoint {}, UsbEndpoint { 0x81, 2, true }, UsbEndpoint { kParameterEndpoint, 2, false },
        UsbEndpoint { 0x83, 3, true }, UsbEndpoint { kSampleEndpoint, 2, true } };
}

int SimulatedCyusbInstrument::control(const UsbControlSetup &setup, unsigned char *data)
{
    QMutexLocker locker(&lock);
    // Bit 0x80 of requestType gives the direction, as in a USB setup packet.
    const bool in = (setup.requestType & kDeviceToHost) != 0;
    SimulatedUsbRequest entry { setup, QByteArray() };
    // Host-to-device data is logged before it is answered, so even a refused write keeps what the
    // host sent.
    if (!in && data)
        entry.data = QByteArray(reinterpret_cast<const char *>(data), setup.length);
    // The ordinal counts every request since clearLog, whether or not it was trimmed from the log.
    // With failRequestsFrom(2), the first two succeed, and each later one returns -1 but is still
    // logged.
    const bool failing = failFrom >= 0 && loggedRequests >= failFrom;
    ++loggedRequests;
    const int moved = failing ? -1 : answerControl(setup, data);
    // Answered data is logged as setup.length bytes, even when overReport makes the returned count
    // larger.
    if (in && data && moved >= 0)
        entry.data = QByteArray(reinterpret_cast<const char *>(data), setup.length);
    // Dropping half at a time keeps the cost of trimming low.
    if (logLimit > 0 && log.size() >= logLimit)
        log.remove(0, log.size() - logLimit / 2);
    log.append(entry);
    return moved;
}

int SimulatedCyusbInstrument::answerControl(const UsbControlSetup &setup, unsigned char *data)
{
    const bool in = (setup.requestType & kDeviceToHost) != 0;
    // Only vendor requests (type bits 0x40) are answered, and a request that carries data needs a
    // buffer.
    if ((setup.requestType & 0x60) != 0x40 || (setup.length > 0 && !data))
        return -1;
    switch (setup.request) {
    case kMemoryVendorRequest:
        if (setup.index == kMemoryIndex)
            return answerMemory(setup, data);
        // The accepted indexes are 0x2501, 0x2601 and 0x2701, each with value 0 and two bytes. The
        // high byte picks the word, so 0x2601 sets words[1].
        if (!in && setup.value == 0 && setup.length == 2 && setup.index >= 0x2501 && setup.index <= 0x2701
            && (setup.index & 0xFF) == 0x01) {
            words[(setup.index >> 8) - 0x25] = qFromLittleEndian<quint16>(data);
            return 2;
        }
        return -1;
    case kReadyVendorRequest: {
        // The reply needs room for the 32-bit ready word. Bytes past that word are zero, or 0x5A
        // when noisy.
        if (!in || setup.length < 4)
            return -1;
        std::memset(data, noisyReady ? 0x5A : 0, setup.length);
        // Either stall switch hides data even while armed: stallFrom(4096) stops reporting ready
        // once the stream has moved 4096 bytes.
        const bool stalled = stalledSampler || (stallByte >= 0 && streamPosition >= stallByte);
        qToLittleEndian<quint32>(armed && !stalled ? 1u : 0u, data);
        return setup.length + overReport;
    }
    case kStartVendorRequest:
        // Only a 32-byte host-to-device start packet arms the instrument; its contents are not
        // read.
        if (in || setup.length != 32)
            return -1;
        armed = true;
        // Each start rewinds the stream, so the next read begins again with frame 0.
        streamPosition = 0;
        return setup.length;
    default:
        return -1;
    }
}

int SimulatedCyusbInstrument::answerMemory(const UsbControlSetup &setup, unsigned char *data)
{
    const bool in = (setup.requestType & kDeviceToHost) != 0;
    // A transfer moves 1 to 32 bytes and must end inside the store. Value 0xFFF0 with 32 bytes
    // would end at 65552 and is refused.
    if (setup.length < 1 || setup.length > 32 || int(setup.value) + setup.length > store.size())
        return -1;
    if (!in) {
        // Writes still work while setMemoryReadable(false) blocks reads.
        std::memcpy(store.data() + setup.value, data, setup.length);
        return setup.length;
    }
    if (!memoryReadable)
        return -1;
    std::memcpy(data, store.constData() + setup.value, setup.length);
    return setup.length + overReport;
}

int SimulatedCyusbInstrument::bulk(uint8_t endpoint, unsigned char *data, int length)
{
    QMutexLocker locker(&lock);
    // bulkFails refuses both directions, before any packet is logged.
    if (bulkFails || !data || length < 0)
        return -1;
    if (endpoint == kParameterEndpoint) {
        // Packets are trimmed the same way as the request log.
        if (logLimit > 0 && packets.size() >= logLimit)
            packets.remove(0, packets.size() - logLimit / 2);
        packets.append(QByteArray(reinterpret_cast<const char *>(data), length));
        // The parameter endpoint takes packets whether or not the instrument is armed.
        takeEnableMask(data, length);
        return length;
    }
    if (endpoint != kSampleEndpoint || !armed)
        return -1; // nothing to send: the real instrument lets the transfer time out
    // The check looks only at where a call starts, so a read that began before sampleFailureAt
    // still delivers bytes across it.
    if (sampleFailureAt >= 0 && streamPosition >= sampleFailureAt)
        return -1;
    return streamFrames(data, bulkLimit > 0 ? qMin(length, bulkLimit) : length);
}

// The instrument records the channels whose bit the packet's mask (the
// 16-bit word at byte 74) sets; a mask that sets none of its channels
// leaves every channel recorded.
void SimulatedCyusbInstrument::takeEnableMask(const unsigned char *packet, int length)
{
    constexpr int kEnableMaskAt = 74;
    // A packet too short to hold the mask leaves the recorded channels as they were.
    if (length < kEnableMaskAt + 2)
        return;
    const quint16 mask = qFromLittleEndian<quint16>(packet + kEnableMaskAt);
    recorded.clear();
    // Bits for channels the instrument lacks, or above 15, are dropped. With 4 channels, a mask of
    // 0x0012 records channel 1 only.
    for (int k = 0; k < channels && k < 16; ++k)
        if (mask & (1u << k))
            recorded.append(k);
}

int SimulatedCyusbInstrument::streamFrames(unsigned char *data, int length)
{
    // With no mask applied, every channel is in the frame, and at least one slot is kept even with
    // zero channels.
    const int recordedCount = recorded.isEmpty() ? qMax(1, channels) : recorded.size();
    const int frameBytes = 2 * recordedCount;
    // The position carries over from one call to the next, so a read may start or end mid-frame
    // and the next read continues the same byte sequence.
    for (int i = 0; i < length; ++i, ++streamPosition) {
        const qint64 frame = streamPosition / frameBytes;
        const int byte = int(streamPosition % frameBytes);
        const int slot = byte / 2;
        // Recorded {0, 3} gives 4-byte frames. Stream byte 6 is then frame 1, byte 2, slot 1, so
        // it carries the low byte of channel 3's sample in frame 1.
        const uint16_t value = sampleAt(recorded.isEmpty() ? slot : recorded[slot], frame);
        // Each sample goes out little-endian, low byte first.
        data[i] = byte % 2 == 0 ? uchar(value & 0xFF) : uchar(value >> 8);
    }
    return length;
}
