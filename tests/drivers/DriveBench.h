#pragma once
// A simulated bus installed as the instruments' transport and listing for one
// test, and small readers of the blocks the instruments were sent.

#include "VendorCommands.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>
#include <QSet>

struct DriveBench
{
    SimulatedScsiBus bus;

    DriveBench() { InstrumentPlatform::install(&bus); }
    ~DriveBench() { InstrumentPlatform::install(nullptr, nullptr); }

    // The opcodes the bus was sent, in order.
    QList<int> opcodes() const
    {
        QList<int> sent;
        for (const SimulatedScsiBus::LoggedCommand &command : bus.log())
            sent << quint8(command.cdb.at(0));
        return sent;
    }
    // True when a command that changes the instrument's settings was sent.
    bool wroteSettings() const
    {
        const QSet<int> writes { 0xE1, 0xE3, 0xE8, 0xEA, 0xEB, 0xEC };
        for (int opcode : opcodes())
            if (writes.contains(opcode))
                return true;
        return false;
    }
};

// `count` bytes of a block from `offset`, for comparisons that print well.
inline QByteArray bytesAt(const QByteArray &block, int offset, int count)
{
    return block.mid(offset, count);
}

inline QByteArray bytes3(int b0, int b1, int b2)
{
    const char bytes[] = { char(b0), char(b1), char(b2) };
    return QByteArray(bytes, 3);
}

// One frame of the two-channel instrument: samples P and Q in its byte order
// (P high at 3, middle 0, low 1; Q high at 4, middle 5, low 2).
inline QByteArray vastrelFrame(qint32 p, qint32 q)
{
    const quint32 a = quint32(p) & 0xFFFFFF, b = quint32(q) & 0xFFFFFF;
    const char bytes[] = { char(a >> 8), char(a), char(b), char(a >> 16), char(b >> 16), char(b >> 8) };
    return QByteArray(bytes, 6);
}
