#pragma once

#include "transport/ScsiTransport.h"

// Sends commands through the Linux SCSI generic driver (SG_IO on /dev/sgN).
// The vendor opcodes pass the sg driver without extra privileges, given
// read-write access to the node (see the udev rule in tools/udev/).
class SgioScsiTransport : public ScsiTransport
{
public:
    ScsiResult execute(const ScsiRequest &request) override;
};
