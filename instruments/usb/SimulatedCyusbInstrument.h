#pragma once

#include "usb/UsbDeviceLink.h"

#include <QByteArray>
#include <QMutex>
#include <QVector>

#include <memory>

// A control request as the simulated instrument received it, with the data
// sent (host-to-device) or answered (device-to-host).
struct SimulatedUsbRequest
{
    UsbControlSetup setup;
    QByteArray data;
};

// The 16-bit CyUSB instrument in software: a 64 KiB memory behind the
// memory requests, three control words, a parameter packet on the bulk OUT
// endpoint, and after the start request an endless stream of frames of a
// known waveform on the bulk IN endpoint. Every request is logged. Switches
// make it misbehave as a broken instrument or cable would.
class SimulatedCyusbInstrument
{
public:
    static constexpr uint8_t kParameterEndpoint = 0x02;
    static constexpr uint8_t kSampleEndpoint = 0x86;
    static constexpr int kWavePeriod = 100; // frames per sine period

    explicit SimulatedCyusbInstrument(int channels = 16, uint16_t vendorId = 0x5188, uint16_t productId = 0x9193);

    // A link to this instrument, as the bus hands it to a driver. The
    // instrument must outlive it.
    std::unique_ptr<UsbDeviceLink> connect();

    uint16_t vendorId() const { return vendor; }
    uint16_t productId() const { return product; }
    int channelCount() const { return channels; }

    QByteArray memory(int address, int length) const;
    void setMemory(int address, const QByteArray &bytes);
    // Writes a marked information record with this name and channel count at 0x1F00.
    void writeInfoRecord(const QByteArray &name, int channelCount);

    // Channel k (from 0) holds 32768 + round(amplitude(k) x sin(2 pi j / kWavePeriod)) in frame j.
    int amplitude(int channel) const;
    void setAmplitude(int channel, int counts);
    uint16_t sampleAt(int channel, qint64 frame) const;

    // Misbehaviour.
    void setMemoryReadable(bool readable);
    // Requests from this ordinal on (counted from 0 over the log) fail.
    void failRequestsFrom(int ordinal);
    // Device-to-host answers report this many bytes more than were asked.
    void setOverReport(int extraBytes);
    // A bulk read moves at most this many bytes (0: no limit).
    void setBulkReadLimit(int bytes);
    void setBulkFails(bool fails);
    // A sample read fails once the stream has reached this byte (-1: never),
    // so a run's record is cut there.
    void failSampleReadsFrom(qint64 streamByte);
    // The data-ready reply carries nonzero bytes after its first word even when not ready.
    void setNoisyReadyReply(bool noisy);
    // A fault of the instrument itself: while stalled it answers every
    // request but never reports data ready (a hung sampler).
    void setStalled(bool stalled);
    // The same fault from a byte of its stream on: once a run's stream has
    // reached it, no more data is ready (-1: never).
    void stallFrom(qint64 streamByte);

    // Keeps only the latest `entries` requests and packets (0: all), so an
    // instrument that serves a long run keeps its memory flat.
    void setLogLimit(int entries);
    QVector<SimulatedUsbRequest> requests() const;
    QVector<QByteArray> parameterPackets() const;
    void clearLog();
    uint16_t controlWord(int index) const;
    bool isArmed() const;

    // The link's calls.
    QString friendlyName() const;
    QVector<UsbEndpoint> endpoints() const;
    int control(const UsbControlSetup &setup, unsigned char *data);
    int bulk(uint8_t endpoint, unsigned char *data, int length);

private:
    int answerControl(const UsbControlSetup &setup, unsigned char *data);
    int answerMemory(const UsbControlSetup &setup, unsigned char *data);
    int streamFrames(unsigned char *data, int length);
    void takeEnableMask(const unsigned char *packet, int length);

    mutable QMutex lock;
    int channels;
    uint16_t vendor;
    uint16_t product;
    QByteArray store;
    QVector<int> amplitudes;
    uint16_t words[3] = { 0, 0, 0 };
    bool armed = false;
    qint64 streamPosition = 0;
    bool memoryReadable = true;
    int failFrom = -1;
    int overReport = 0;
    int bulkLimit = 0;
    bool bulkFails = false;
    qint64 sampleFailureAt = -1;
    bool noisyReady = false;
    bool stalledSampler = false;
    qint64 stallByte = -1;
    int logLimit = 0;
    int loggedRequests = 0; // since the last clearLog, trimmed or not
    QVector<SimulatedUsbRequest> log;
    QVector<QByteArray> packets;
    // The channels each frame holds, by the last parameter packet's enable
    // mask: every channel until a packet names them.
    QVector<int> recorded;
};
