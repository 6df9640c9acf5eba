/*
 * Turns the raw outcome of an SG_IO request into a ScsiResult and decodes sense bytes.
 * judgeSgioReply tests in a fixed order: time-out, then host status, then any target status or
 * sense data, then driver status, the completion flag and last a data-in residual. The first test
 * that holds decides the outcome. ScsiSense::decode takes the key, ASC and ASCQ from fixed- or
 * descriptor-format sense data, leaving -1 for whatever the bytes do not reach.
 */
#include "transport/SgioReply.h"

namespace {

// The host and driver codes of the Linux SCSI layer that mean "timed out".
constexpr int kHostTimedOut = 0x03; // DID_TIME_OUT
constexpr int kDriverTimedOut = 0x06; // DRIVER_TIMEOUT, in the low nibble
constexpr unsigned kInfoOkMask = 0x1; // SG_INFO_OK_MASK
constexpr unsigned kInfoOk = 0x0; // SG_INFO_OK

// Gives -1 past the end, so reads from a short buffer stay in range and show as absent.
int byteAt(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? static_cast<unsigned char>(bytes.at(index)) : -1;
}

} // namespace

ScsiSense ScsiSense::decode(const QByteArray &sense)
{
    ScsiSense decoded;
    const int responseCode = byteAt(sense, 0) & 0x7F;
    // -1 & 0x7F is 0x7F, so an empty buffer is detected on the unmasked byte.
    if (byteAt(sense, 0) < 0)
        return decoded;
    if (responseCode == 0x70 || responseCode == 0x71) {
        // Fixed format: the key in byte 2; ASC and ASCQ in bytes 12 and 13,
        // present only when the additional length (byte 7) reaches them.
        if (sense.size() < 3)
            return decoded;
        decoded.key = byteAt(sense, 2) & 0x0F;
        const int additional = byteAt(sense, 7);
        // An additional length of at least 6 means the record runs to byte 13 (8 header bytes plus
        // 6). The size check rejects a claim the buffer does not back.
        if (additional >= 6 && sense.size() >= 14) {
            decoded.additionalSense = byteAt(sense, 12);
            decoded.additionalQualifier = byteAt(sense, 13);
        }
    } else if (responseCode == 0x72 || responseCode == 0x73) {
        if (sense.size() < 4)
            return decoded;
        // Descriptor format keeps key, ASC and ASCQ in bytes 1 to 3. The size check matters
        // because -1 & 0x0F would otherwise read as key 15.
        decoded.key = byteAt(sense, 1) & 0x0F;
        decoded.additionalSense = byteAt(sense, 2);
        decoded.additionalQualifier = byteAt(sense, 3);
    }
    return decoded;
}

QString ScsiSense::keyName(int key)
{
    static const char *const names[16] = { "NO SENSE", "RECOVERED ERROR", "NOT READY", "MEDIUM ERROR", "HARDWARE ERROR",
        "ILLEGAL REQUEST", "UNIT ATTENTION", "DATA PROTECT", "BLANK CHECK", "VENDOR SPECIFIC", "COPY ABORTED",
        "ABORTED COMMAND", "RESERVED", "VOLUME OVERFLOW", "MISCOMPARE", "COMPLETED" };
    // Sense keys are four bits, so the table covers 0 to 15. Anything else, including -1 for no
    // sense, reads "none".
    return key >= 0 && key < 16 ? QString::fromLatin1(names[key]) : QStringLiteral("none");
}

ScsiResult judgeSgioReply(const SgioReply &reply)
{
    // Tested before the general host check, so host status 3 becomes TimedOut rather than
    // TransportFailed. The driver code is compared in its low nibble only: 0x26 counts as a
    // time-out.
    if (reply.hostStatus == kHostTimedOut || (reply.driverStatus & 0x0F) == kDriverTimedOut)
        return { ScsiOutcome::TimedOut, QStringLiteral("timed out") };
    if (reply.hostStatus != 0)
        return { ScsiOutcome::TransportFailed, QStringLiteral("host status %1").arg(reply.hostStatus) };
    // Sense bytes alone count as a refusal even with a GOOD status, and this is decided before
    // driver status, so a refusal keeps its sense key.
    if (reply.status != 0 || reply.maskedStatus != 0 || !reply.sense.isEmpty()) {
        const ScsiSense sense = ScsiSense::decode(reply.sense);
        ScsiResult result { ScsiOutcome::CheckCondition,
            QStringLiteral("SCSI status 0x%1, %2 sense bytes")
                .arg(reply.status & 0xFF, 2, 16, QLatin1Char('0'))
                .arg(reply.sense.size()) };
        result.senseKey = sense.key;
        result.additionalSense = sense.additionalSense;
        result.additionalQualifier = sense.additionalQualifier;
        return result;
    }
    // Reached only with no target refusal, so a nonzero driver status here is a plain transport
    // failure.
    if (reply.driverStatus != 0)
        return { ScsiOutcome::TransportFailed, QStringLiteral("driver status %1").arg(reply.driverStatus) };
    if ((reply.info & kInfoOkMask) != kInfoOk)
        return { ScsiOutcome::TransportFailed, QStringLiteral("request not completed") };
    if (reply.direction == ScsiDirection::In && reply.residual > 0) {
        // A residual beyond the transfer is the driver's nonsense: all of it is missing.
        const int missing = qBound(1, reply.residual, qMax(1, reply.transferLength));
        ScsiResult result { ScsiOutcome::ShortTransfer,
            QStringLiteral("%1 of %2 bytes missing").arg(missing).arg(reply.transferLength) };
        result.missingBytes = missing;
        return result;
    }
    return {};
}
