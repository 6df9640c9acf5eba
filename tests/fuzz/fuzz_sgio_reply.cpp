// Feeds arbitrary SG_IO completions to the judgement of a command's outcome:
// statuses, completion flags, residual counts and sense bytes of any format
// and length. The judgement must never read past the sense bytes, must keep
// a sense key to 0-15 and a missing count within the transfer, and must turn
// the outcome into a text for the user without fault.
//
// Input: 4 bytes of statuses (target, host, driver, info), 4 bytes of the
// residual (little-endian, signed), 2 bytes of the transfer length, 1 byte of
// direction, then the sense bytes (at most 32, as the driver's buffer holds).

#include "transport/InstrumentFailure.h"
#include "transport/SgioReply.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr size_t kFixed = 11;
    if (size < kFixed)
        return 0;
    SgioReply reply;
    reply.status = data[0];
    reply.maskedStatus = data[0] >> 1;
    reply.hostStatus = data[1];
    reply.driverStatus = data[2];
    reply.info = data[3];
    reply.residual = qFromLittleEndian<qint32>(data + 4);
    reply.transferLength = qFromLittleEndian<quint16>(data + 8);
    reply.direction = data[10] & 1 ? ScsiDirection::Out : ScsiDirection::In;
    const size_t senseBytes = qMin<size_t>(size - kFixed, 32);
    // The sense bytes alone, in a buffer of their own size, so a read past
    // them is seen by the sanitizer.
    reply.sense = QByteArray(reinterpret_cast<const char *>(data + kFixed), int(senseBytes));

    const ScsiResult result = judgeSgioReply(reply);
    if (result.senseKey < -1 || result.senseKey > 15)
        std::abort();
    if (result.outcome == ScsiOutcome::ShortTransfer
        && (result.missingBytes < 1 || result.missingBytes > qMax(1, reply.transferLength)))
        std::abort();
    if (result.outcome != ScsiOutcome::CheckCondition && result.senseKey != -1)
        std::abort();
    const InstrumentFailure failure = InstrumentFailure::fromScsi(QStringLiteral("/dev/sg0"), 0xE5, result);
    if (result.ok() == failure.isFailure() || (failure.isFailure() && failure.text().isEmpty()))
        std::abort();
    return 0;
}
