/*
 * Sends one vendor SCSI command. scsiCommand checks the opcode and length, copies the caller's
 * bytes into a zeroed buffer rounded up to whole 512-byte blocks, fills a ten-byte command block
 * and hands it to a transport. Data goes back into the caller's buffer only after the transport
 * reports success. A failure leaves that buffer untouched and records the reason in
 * InstrumentFailure for the calling thread.
 */
#include "transport/ScsiCommand.h"

#include "transport/InstrumentFailure.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiTransport.h"

#include <cstring>
#include <vector>

bool isVendorOpcode(int opcode)
{
    return opcode >= VendorOpcode::First && opcode <= VendorOpcode::Last;
}

bool isDataInOpcode(int opcode)
{
    switch (opcode) {
    case VendorOpcode::ReadClock:
    case VendorOpcode::ReadPage:
    case VendorOpcode::Start:
    case VendorOpcode::ReadSamples:
    case VendorOpcode::ReadStatus:
    case VendorOpcode::Prepare:
    case VendorOpcode::BytesReady:
    case VendorOpcode::ReadAcqCounter:
        return true;
    default:
        return false;
    }
}

int roundUpToBlock(int length)
{
    // Rounds up to a multiple of 512: 1 gives 512, 512 stays 512 and 513 gives 1024. 0 gives 0, so
    // a zero-length command moves no data.
    return (length + kScsiBlockBytes - 1) / kScsiBlockBytes * kScsiBlockBytes;
}

int scsiCommand(const QString &devicePath, int opcode, void *buffer, int length)
{
    return scsiCommand(InstrumentPlatform::scsiTransport(), devicePath, opcode, buffer, length);
}

int scsiCommand(ScsiTransport &transport, const QString &devicePath, int opcode, void *buffer, int length)
{
    // The upper bound keeps length + 511 in roundUpToBlock far from int overflow.
    if (!isVendorOpcode(opcode) || length < 0 || length > kScsiMaxTransferBytes)
        return -1;
    // E7 takes its parameter from the caller's first byte.
    const int needed = opcode == VendorOpcode::Prepare ? 1 : 0;
    // Prepare needs at least one byte because cdb[8] reads caller[0]. A null buffer passes only
    // with length 0.
    if (length < needed || (!buffer && length > 0))
        return -1;

    auto *caller = static_cast<unsigned char *>(buffer);
    const bool dataIn = isDataInOpcode(opcode);
    // Zeroed, so bytes the instrument does not send are never stale memory.
    std::vector<unsigned char> transfer(size_t(roundUpToBlock(length)), 0);
    if (!dataIn && length > 0)
        std::memcpy(transfer.data(), caller, size_t(length));

    ScsiRequest request;
    request.devicePath = devicePath;
    request.cdb[0] = uint8_t(opcode);
    // Byte 8 is 1 for every opcode but Prepare; Prepare with a buffer holding 3 sends cdb[8] = 3.
    request.cdb[8] = opcode == VendorOpcode::Prepare ? caller[0] : 1;
    request.direction = dataIn ? ScsiDirection::In : ScsiDirection::Out;
    request.data = transfer.data();
    request.transferLength = int(transfer.size());

    const ScsiResult result = transport.execute(request);
    if (!result.ok()) {
        // The callers answer -1 only; the reason stays with this thread.
        InstrumentFailure::record(InstrumentFailure::fromScsi(devicePath, opcode, result));
        return -1;
    }
    // Only the requested length is copied back; the padding up to the block boundary is dropped.
    if (dataIn && length > 0)
        std::memcpy(caller, transfer.data(), size_t(length));
    return length;
}
