#pragma once
// A simulated bus installed as the instruments' platform for one test, with
// helpers to look at the commands the drivers sent.

#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>
#include <QStringList>

struct SimulatedBench
{
    SimulatedScsiBus bus;

    SimulatedBench() { InstrumentPlatform::install(&bus); }
    ~SimulatedBench() { InstrumentPlatform::install(nullptr, nullptr); }

    // The opcodes received, in order.
    QList<int> opcodes() const
    {
        QList<int> seen;
        for (const SimulatedScsiBus::LoggedCommand &command : bus.log())
            seen << static_cast<unsigned char>(command.cdb.at(0));
        return seen;
    }
};

// Bytes from a hex text with spaces.
inline QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
