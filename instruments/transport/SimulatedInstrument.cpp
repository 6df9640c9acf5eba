#include "SimulatedInstrument.h"

#include "ScsiCommand.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int kAnyOpcode = -1;

void putLittleEndian32(unsigned char *block, qint64 value)
{
    qToLittleEndian<qint32>(qint32(qBound<qint64>(0, value, 0x7FFFFFFF)), block);
}
}

SimulatedInstrument::SimulatedInstrument(const QString &productId, const QString &serial)
    : m_productId(productId), m_serial(serial), m_page(kScsiPageBytes, '\0')
{
    // A fixed start, so every run of a test reads the same clock.
    m_clock.year = 2020;
    m_clock.month = 1;
    m_clock.day = 1;
    m_clock.dayOfWeek = 3;
}

QString SimulatedInstrument::usbId() const
{
    return QStringLiteral("USB\\VID_5188&PID_%1\\%2").arg(m_productId.toUpper(), m_serial);
}

void SimulatedInstrument::setPage(const QByteArray &page)
{
    m_page = page.left(kScsiPageBytes);
    m_page.append(QByteArray(kScsiPageBytes - m_page.size(), '\0'));
}

QByteArray SimulatedInstrument::parameterBlock() const
{
    return m_lastBlocks.value(VendorOpcode::WriteParameters);
}

unsigned char SimulatedInstrument::patternByte(qint64 position)
{
    return static_cast<unsigned char>((position * 7 + position / 512) & 0xFF);
}

void SimulatedInstrument::injectFault(int opcode, SimulatedFault fault, int after, int times)
{
    if (fault == SimulatedFault::CannotOpen)
        opcode = opcode < 0 ? kAnyOpcode : opcode;
    m_faults.append({opcode, fault, qMax(0, after), times});
}

bool SimulatedInstrument::canBeOpened() const
{
    for (const Fault &fault : m_faults)
        if (fault.kind == SimulatedFault::CannotOpen && fault.opcode == kAnyOpcode && fault.times != 0
            && m_commandsSeen.value(kAnyOpcode) >= fault.after)
            return false;
    return true;
}

const SimulatedInstrument::Fault *SimulatedInstrument::dueFault(int opcode)
{
    for (Fault &fault : m_faults) {
        if (fault.times == 0 || (fault.opcode != opcode && fault.opcode != kAnyOpcode))
            continue;
        if (m_commandsSeen.value(fault.opcode) < fault.after)
            continue;
        if (fault.times > 0)
            --fault.times;
        return &fault;
    }
    return nullptr;
}

void SimulatedInstrument::fillGarbage(const ScsiRequest &request) const
{
    if (request.direction == ScsiDirection::In && request.data)
        std::memset(request.data, 0xEE, size_t(request.transferLength));
}

ScsiResult SimulatedInstrument::answer(const ScsiRequest &request)
{
    const int opcode = request.cdb[0];
    const Fault *fault = dueFault(opcode);
    const SimulatedFault kind = fault ? fault->kind : SimulatedFault::CheckCondition;
    ++m_commandsSeen[opcode];
    ++m_commandsSeen[kAnyOpcode];
    if (fault && kind == SimulatedFault::CannotOpen)
        return {ScsiOutcome::OpenFailed, QStringLiteral("simulated: node cannot be opened")};
    if (fault && (kind == SimulatedFault::CheckCondition || request.direction == ScsiDirection::Out)) {
        fillGarbage(request);
        return {ScsiOutcome::CheckCondition, QStringLiteral("simulated: check condition")};
    }
    if (request.direction == ScsiDirection::Out)
        return receive(opcode, request.data, request.transferLength);
    const ScsiResult result = send(opcode, request);
    if (fault && result.ok()) {
        const int half = request.transferLength / 2;
        std::memset(request.data + half, 0xEE, size_t(request.transferLength - half));
        return {ScsiOutcome::ShortTransfer, QStringLiteral("simulated: %1 of %2 bytes").arg(half).arg(request.transferLength)};
    }
    return result;
}

ScsiResult SimulatedInstrument::receive(int opcode, const unsigned char *block, int length)
{
    m_lastBlocks.insert(opcode, QByteArray(reinterpret_cast<const char *>(block), length));
    if ((opcode == VendorOpcode::SetClock || opcode == VendorOpcode::SetSampleCount
         || opcode == VendorOpcode::SetAcqCounter) && length < 10)
        return {ScsiOutcome::CheckCondition, QStringLiteral("simulated: block too short")};
    switch (opcode) {
    case VendorOpcode::SetClock:
        m_clock.year = qFromBigEndian<qint32>(block);
        std::memcpy(&m_clock.month, block + 4, 6);
        break;
    case VendorOpcode::WritePage:
        setPage(QByteArray(reinterpret_cast<const char *>(block), length));
        break;
    case VendorOpcode::SetSampleCount:
        m_sampleCount = qFromBigEndian<quint32>(block);
        break;
    case VendorOpcode::SetAcqCounter:
        m_acqCounter = qFromBigEndian<quint32>(block);
        break;
    default:
        // E8 and EA: kept as they came; the kind's personality reads them.
        if (m_parameterBlockHandler && (opcode == VendorOpcode::WriteParameters || opcode == VendorOpcode::WriteBlock))
            m_parameterBlockHandler(*this, m_lastBlocks.value(opcode));
        break;
    }
    return {};
}

qint64 SimulatedInstrument::pollBytesReady()
{
    if (!m_running)
        return 0;
    const qint64 step = m_bytesPerPoll > 0 ? m_bytesPerPoll : m_recordBytes;
    m_produced = qMin(m_recordBytes, m_produced + step);
    return m_produced - m_readPos;
}

ScsiResult SimulatedInstrument::sendSamples(const ScsiRequest &request)
{
    if (!m_running || m_readPos + request.transferLength > m_produced)
        return {ScsiOutcome::CheckCondition, QStringLiteral("simulated: read beyond the ready samples")};
    for (int i = 0; i < request.transferLength; ++i) {
        const qint64 position = m_readPos + i;
        request.data[i] = m_sampleSource ? m_sampleSource(position) : patternByte(position);
    }
    m_readPos += request.transferLength;
    return {};
}

ScsiResult SimulatedInstrument::send(int opcode, const ScsiRequest &request)
{
    unsigned char *block = request.data;
    const int length = request.transferLength;
    if (length > 0)
        std::memset(block, 0, size_t(length));
    if (opcode != VendorOpcode::ReadSamples && opcode != VendorOpcode::ReadPage && length < kScsiBlockBytes)
        return {ScsiOutcome::ShortTransfer, QStringLiteral("simulated: the block is 512 bytes")};
    switch (opcode) {
    case VendorOpcode::ReadClock:
        qToBigEndian<qint32>(m_clock.year, block);
        std::memcpy(block + 4, &m_clock.month, 6);
        break;
    case VendorOpcode::ReadPage:
        std::memcpy(block, m_page.constData(), size_t(qMin(length, int(m_page.size()))));
        break;
    case VendorOpcode::Start:
        m_running = true;
        m_produced = 0;
        m_readPos = 0;
        ++m_startCount;
        break;
    case VendorOpcode::ReadSamples:
        return sendSamples(request);
    case VendorOpcode::ReadStatus:
        block[1] = m_statusValue;
        break;
    case VendorOpcode::Prepare:
        ++m_prepareCount;
        m_lastPrepareParameter = request.cdb[8];
        m_running = false;
        break;
    case VendorOpcode::BytesReady:
        putLittleEndian32(block, pollBytesReady());
        break;
    case VendorOpcode::ReadAcqCounter:
        qToLittleEndian<quint32>(m_acqCounter, block);
        break;
    default:
        return {ScsiOutcome::CheckCondition, QStringLiteral("simulated: unknown opcode")};
    }
    return {};
}
