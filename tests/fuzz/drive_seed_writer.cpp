// Seeds for the USB-drive driver target: the pages of the simulated
// instruments, each with a status byte, a parameter block and a few frames.

#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedVastrelUnit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace {

// A seed is one status byte, then the page cut or zero-padded to exactly 1024 bytes, then a zeroed
// 512-byte block with three bytes set, then six stream bytes per frame (64 frames give 384).
bool writeSeed(const QString &path, quint8 status, const QByteArray &page, int frames)
{
    QByteArray seed(1, char(status));
    seed += page.leftJustified(1024, '\0', true);
    QByteArray block(512, '\0');
    block[7] = 0x63;
    block[13] = 0x00;
    block[14] = 0x02;
    seed += block;
    for (int i = 0; i < frames * 6; ++i)
        seed += char(SimulatedVastrelUnit::streamByte(i, 100000.0, true));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size();
}

} // namespace

int main(int argc, char **argv)
{
    // Without a folder argument the writer exits with 2; any arguments after the first are
    // ignored.
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    // The && chain stops at the first failed write and skips the later seeds; the unreadable
    // seed's empty page becomes 1024 zero bytes.
    const bool written
        = writeSeed(folder + QStringLiteral("/vastrel"), 0, SimulatedVastrelUnit::page(QStringLiteral("VX2"), 0.5), 64)
        && writeSeed(
            folder + QStringLiteral("/lowspeed12"), 12, SimulatedMcLowSpeedUnit::page(QStringLiteral("MCL"), 12), 48)
        && writeSeed(folder + QStringLiteral("/unreadable"), 1, QByteArray(), 3);
    return written ? 0 : 1;
}
