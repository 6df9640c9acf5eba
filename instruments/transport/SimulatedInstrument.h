#pragma once

#include "TDeviceClock.h"
#include "transport/ScsiTransport.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <limits>

enum class SimulatedFault {
    CannotOpen, // the node cannot be opened (unplugged, access refused)
    CheckCondition, // the instrument refuses the command
    ShortDataIn, // the instrument sends half the block
    NegativeCount // the answer's first four bytes read 0xFFFFFFF0: a count that is negative as a signed number
};

// One USB-drive instrument that answers the vendor command set. It keeps what
// the commands write as plain bytes (the configuration page, the parameter
// blocks), so the codecs and drivers above decide what the bytes mean.
// Its data clock is the polls: each bytes-ready poll after a start makes a
// fixed number of sample bytes ready, so runs are deterministic and never wait.
class SimulatedInstrument
{
public:
    SimulatedInstrument(const QString &productId, const QString &serial);

    QString productId() const { return usbProductId; }
    QString serial() const { return serialNumber; }
    // "USB\VID_5188&PID_<product>\<serial>", as the listing reports it.
    QString usbId() const;

    // Storage written and read by the commands.
    QByteArray page() const { return configBytes; }
    void setPage(const QByteArray &page); // padded with zeros or cut to 1024 bytes
    // The last block a data-out opcode (E1, E3, E8, EA, EB, EC) carried; empty before.
    QByteArray lastBlock(int opcode) const { return lastBlocks.value(opcode); }
    QByteArray parameterBlock() const; // the last E8/EA block
    TDeviceClock clock() const { return deviceClock; }
    void setClock(const TDeviceClock &clock) { deviceClock = clock; }
    quint32 sampleCount() const { return sampleTotal; }
    quint32 acqCounter() const { return acquisitionCount; }
    void setAcqCounter(quint32 counter) { acquisitionCount = counter; }
    void setStatusValue(quint8 value) { statusValue = value; }
    int prepareCount() const { return preparesSeen; }
    int lastPrepareParameter() const { return lastPrepareValue; }
    int startCount() const { return startsSeen; }

    // The sample stream of one run: recordBytes in all, bytesPerPoll more of
    // them ready at each bytes-ready poll (0: the whole record at the first).
    // A free-running (continuous) run streams for as long as it is read:
    // kEndlessStream.
    static constexpr qint64 kEndlessStream = std::numeric_limits<qint64>::max() / 2;
    void setRecordBytes(qint64 bytes) { recordBytes = qMax<qint64>(0, bytes); }
    // A fault of the instrument itself: after `bytes` bytes of each run's
    // stream no more samples become ready, yet every command still
    // succeeds (a hung sampler). Negative: never.
    void stallAfter(qint64 bytes) { stallAt = bytes; }
    void setBytesPerPoll(qint64 bytes) { bytesPerPoll = qMax<qint64>(0, bytes); }
    // A fault that recurs: every `runs`-th run (counted by start commands)
    // the instrument refuses every sample read after the first, so that
    // run's record is cut after its first chunk. 0: never.
    void failReadsEvery(int runs) { failEvery = qMax(0, runs); }
    // A trigger that comes late: no samples become ready until `released`
    // answers true (asked at each bytes-ready poll, on the poller's thread).
    void holdTriggerUntil(std::function<bool()> released) { triggerReleased = std::move(released); }
    // The value of the stream byte at a position (default: a fixed pattern).
    void setSampleSource(std::function<unsigned char(qint64)> source) { sampleSource = std::move(source); }
    qint64 bytesRead() const { return readPos; }
    static unsigned char patternByte(qint64 position);
    // The byte of the sample stream at a position, as the instrument sends it.
    unsigned char streamByte(qint64 position) const
    {
        return sampleSource ? sampleSource(position) : patternByte(position);
    }

    // What an instrument kind does with a parameter block (E8/EA) it is sent:
    // a personality decodes it and sets the run's record length and waveform
    // through setRecordBytes/setSampleSource. Called after the block is kept.
    using ParameterBlockHandler = std::function<void(SimulatedInstrument &, const QByteArray &block)>;
    void setParameterBlockHandler(ParameterBlockHandler handler) { parameterBlockHandler = std::move(handler); }

    // The sense data of a refused command.
    static constexpr int kRefusalSenseKey = 0x4;
    static constexpr int kRefusalAdditionalSense = 0x44;
    static constexpr int kRefusalQualifier = 0x00;

    // Faults: the commands with this opcode (any opcode for CannotOpen:
    // pass -1) fail after `after` commands of that opcode succeeded, `times`
    // times (-1: from then on).
    void injectFault(int opcode, SimulatedFault fault, int after = 0, int times = 1);
    void clearFaults() { faults.clear(); }
    // False while a CannotOpen fault for any opcode is pending: the node
    // cannot even be opened to be listed.
    bool canBeOpened() const;

    // Answers one command; called by the bus.
    ScsiResult answer(const ScsiRequest &request);

private:
    struct Fault
    {
        int opcode;
        SimulatedFault kind;
        int after;
        int times;
    };
    const Fault *dueFault(int opcode);
    static ScsiResult refusal();
    void fillGarbage(const ScsiRequest &request) const;
    ScsiResult receive(int opcode, const unsigned char *block, int length);
    ScsiResult send(int opcode, const ScsiRequest &request);
    ScsiResult sendSamples(const ScsiRequest &request);
    qint64 pollBytesReady();

    QString usbProductId;
    QString serialNumber;
    QByteArray configBytes;
    QHash<int, QByteArray> lastBlocks;
    TDeviceClock deviceClock;
    quint32 sampleTotal = 1;
    quint32 acquisitionCount = 0;
    quint8 statusValue = 0;
    int preparesSeen = 0;
    int lastPrepareValue = 0;
    int startsSeen = 0;
    bool running = false;
    int failEvery = 0;
    bool failingRun = false;
    int readsThisRun = 0;
    qint64 recordBytes = 0;
    qint64 bytesPerPoll = 0;
    qint64 stallAt = -1;
    qint64 produced = 0;
    qint64 readPos = 0;
    std::function<unsigned char(qint64)> sampleSource;
    std::function<bool()> triggerReleased;
    ParameterBlockHandler parameterBlockHandler;
    QVector<Fault> faults;
    QHash<int, int> commandsSeen;
};
