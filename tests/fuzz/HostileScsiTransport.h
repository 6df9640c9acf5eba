#pragma once
// A transport that passes each command to a simulated bus and then, as a
// script of input bytes says, lets the command fail or overwrites the
// instrument's reply with hostile bytes. Once the script is used up, every
// command gets the bus's own answer.

#include "transport/ScsiTransport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

class HostileScsiTransport : public ScsiTransport
{
public:
    HostileScsiTransport(ScsiTransport &bus, const uint8_t *script, size_t size)
        : bus(bus)
        , next(script)
        , end(script + size)
    {
    }

    ScsiResult execute(const ScsiRequest &request) override
    {
        if (next == end)
            return bus.execute(request);
        const uint8_t control = *next++;
        switch (control & 3) {
        case 1: {
            // The kinds of failure, in the order of ScsiOutcome after Done.
            const ScsiOutcome failures[] = { ScsiOutcome::OpenFailed, ScsiOutcome::TransportFailed,
                ScsiOutcome::CheckCondition, ScsiOutcome::ShortTransfer };
            return { failures[(control >> 2) & 3], QStringLiteral("hostile") };
        }
        case 2:
        case 3: {
            const ScsiResult result = bus.execute(request);
            if (request.direction == ScsiDirection::In && request.data) {
                // Up to 64 bytes, at the start of the reply or (kind 3) at a
                // 4-byte step the next script byte chooses.
                size_t at = 0;
                if ((control & 3) == 3 && next != end)
                    at = size_t(*next++) * 4;
                const size_t wanted = size_t(control >> 2) + 1;
                const size_t room = at < size_t(request.transferLength) ? size_t(request.transferLength) - at : 0;
                const size_t count = std::min({ wanted, room, size_t(end - next) });
                std::memcpy(request.data + at, next, count);
                next += count;
            }
            return result;
        }
        default:
            return bus.execute(request);
        }
    }

private:
    ScsiTransport &bus;
    const uint8_t *next;
    const uint8_t *end;
};
