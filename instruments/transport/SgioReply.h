#pragma once

#include "transport/ScsiTransport.h"

#include <QByteArray>

// What the SG_IO request came back with: the statuses of the target, the host
// adapter and the driver, the completion flags, the residual count and the
// sense bytes the driver wrote. Filled from sg_io_hdr_t by the SG_IO side;
// kept apart from the ioctl so the judgement is tested and fuzzed on its own.
struct SgioReply
{
    int status = 0; // the target's SCSI status byte
    int maskedStatus = 0;
    int hostStatus = 0;
    int driverStatus = 0;
    unsigned info = 0; // SG_INFO_* flags
    int residual = 0; // bytes of the transfer not moved
    QByteArray sense; // the sb_len_wr bytes the driver wrote
    ScsiDirection direction = ScsiDirection::In;
    int transferLength = 0;
};

// The sense key with its additional sense code and qualifier, from sense
// data in fixed (0x70/0x71) or descriptor (0x72/0x73) format; all -1 when
// the bytes hold neither or are too short to say.
struct ScsiSense
{
    int key = -1;
    int additionalSense = -1;
    int additionalQualifier = -1;

    static ScsiSense decode(const QByteArray &sense);
    // The standard name of a sense key ("NOT READY", "ILLEGAL REQUEST", ...).
    static QString keyName(int key);
};

// Everything but a clean GOOD status with all data moved is a failure: the
// instrument's refusal must never pass as data. A time-out reported by the
// host adapter or the driver is told apart from other transport failures.
ScsiResult judgeSgioReply(const SgioReply &reply);
