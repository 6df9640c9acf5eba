#pragma once

#include "ScsiTransport.h"
#include "TDeviceClock.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

enum class SimulatedFault {
    CannotOpen,      // the node cannot be opened (unplugged, access refused)
    CheckCondition,  // the instrument refuses the command
    ShortDataIn      // the instrument sends half the block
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

    QString productId() const { return m_productId; }
    QString serial() const { return m_serial; }
    // "USB\VID_5188&PID_<product>\<serial>", as the listing reports it.
    QString usbId() const;

    // Storage written and read by the commands.
    QByteArray page() const { return m_page; }
    void setPage(const QByteArray &page);   // padded with zeros or cut to 1024 bytes
    // The last block a data-out opcode (E1, E3, E8, EA, EB, EC) carried; empty before.
    QByteArray lastBlock(int opcode) const { return m_lastBlocks.value(opcode); }
    QByteArray parameterBlock() const;       // the last E8/EA block
    TDeviceClock clock() const { return m_clock; }
    void setClock(const TDeviceClock &clock) { m_clock = clock; }
    quint32 sampleCount() const { return m_sampleCount; }
    quint32 acqCounter() const { return m_acqCounter; }
    void setAcqCounter(quint32 counter) { m_acqCounter = counter; }
    void setStatusValue(quint8 value) { m_statusValue = value; }
    int prepareCount() const { return m_prepareCount; }
    int lastPrepareParameter() const { return m_lastPrepareParameter; }
    int startCount() const { return m_startCount; }

    // The sample stream of one run: recordBytes in all, bytesPerPoll more of
    // them ready at each bytes-ready poll (0: the whole record at the first).
    void setRecordBytes(qint64 bytes) { m_recordBytes = qMax<qint64>(0, bytes); }
    void setBytesPerPoll(qint64 bytes) { m_bytesPerPoll = qMax<qint64>(0, bytes); }
    // The value of the stream byte at a position (default: a fixed pattern).
    void setSampleSource(std::function<unsigned char(qint64)> source) { m_sampleSource = std::move(source); }
    qint64 bytesRead() const { return m_readPos; }
    static unsigned char patternByte(qint64 position);

    // What an instrument kind does with a parameter block (E8/EA) it is sent:
    // a personality decodes it and sets the run's record length and waveform
    // through setRecordBytes/setSampleSource. Called after the block is kept.
    using ParameterBlockHandler = std::function<void(SimulatedInstrument &, const QByteArray &block)>;
    void setParameterBlockHandler(ParameterBlockHandler handler) { m_parameterBlockHandler = std::move(handler); }

    // Faults: the commands with this opcode (any opcode for CannotOpen:
    // pass -1) fail after `after` commands of that opcode succeeded, `times`
    // times (-1: from then on).
    void injectFault(int opcode, SimulatedFault fault, int after = 0, int times = 1);
    void clearFaults() { m_faults.clear(); }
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
    void fillGarbage(const ScsiRequest &request) const;
    ScsiResult receive(int opcode, const unsigned char *block, int length);
    ScsiResult send(int opcode, const ScsiRequest &request);
    ScsiResult sendSamples(const ScsiRequest &request);
    qint64 pollBytesReady();

    QString m_productId;
    QString m_serial;
    QByteArray m_page;
    QHash<int, QByteArray> m_lastBlocks;
    TDeviceClock m_clock;
    quint32 m_sampleCount = 1;
    quint32 m_acqCounter = 0;
    quint8 m_statusValue = 0;
    int m_prepareCount = 0;
    int m_lastPrepareParameter = 0;
    int m_startCount = 0;
    bool m_running = false;
    qint64 m_recordBytes = 0;
    qint64 m_bytesPerPoll = 0;
    qint64 m_produced = 0;
    qint64 m_readPos = 0;
    std::function<unsigned char(qint64)> m_sampleSource;
    ParameterBlockHandler m_parameterBlockHandler;
    QVector<Fault> m_faults;
    QHash<int, int> m_commandsSeen;
};
