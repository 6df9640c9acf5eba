#pragma once

#include <QString>

#include <cstdint>

enum class ScsiDirection { In, Out };

// One ten-byte command block and its data, as it goes to an instrument node.
struct ScsiRequest
{
    QString devicePath;
    uint8_t cdb[10] = {};
    ScsiDirection direction = ScsiDirection::In;
    unsigned char *data = nullptr; // transferLength bytes, read (out) or written (in)
    int transferLength = 0;
    int timeoutMs = 20000;
};

// How a command ended; only Done is a success.
enum class ScsiOutcome {
    Done,
    OpenFailed, // the node is missing or cannot be opened
    TransportFailed, // the kernel, the host adapter or the driver failed the request
    CheckCondition, // the instrument refused the command (status or sense data)
    ShortTransfer, // the instrument sent fewer bytes than asked for
    AccessDenied, // the node exists but the user may not read and write it
    TimedOut // the instrument did not answer within the request's time-out
};

struct ScsiResult
{
    ScsiOutcome outcome = ScsiOutcome::Done;
    QString detail; // what the layer below said, for the record
    // A refusal's sense data, when the instrument sent any: -1 for none.
    int senseKey = -1;
    int additionalSense = -1; // ASC
    int additionalQualifier = -1; // ASCQ
    // A short transfer's bytes missing of the transfer length.
    int missingBytes = 0;

    bool ok() const { return outcome == ScsiOutcome::Done; }
};

// The pass-through seam: sends one command to one instrument node. Each call
// opens the node, sends, and closes it again, so an unplugged instrument shows
// at the next command. The program uses the SG_IO side, tests the simulated bus.
class ScsiTransport
{
public:
    virtual ~ScsiTransport() = default;
    virtual ScsiResult execute(const ScsiRequest &request) = 0;
};
