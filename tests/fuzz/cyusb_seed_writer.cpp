// Writes CyUSB instrument memories made by our own encoders, as seeds for
// the CyUSB fuzz target: the information record, the sensor block, then a
// short run of frames. Usage: cyusb_seed_writer <folder>.

#include "drivers/CyusbInfoRecord.h"
#include "drivers/CyusbSensorBlock.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

QByteArray memoryOf(int channels, int frames)
{
    TDeviceInfo info = CyusbInfoRecord::defaults();
    std::memcpy(info.modelAndSerial, "CY16-007", 8);
    info.values[1] = quint16(channels);
    QByteArray bytes = CyusbInfoRecord::encode(info) + CyusbSensorBlock::fresh(channels).bytes();
    for (int j = 0; j < frames; ++j) {
        for (int k = 0; k < channels; ++k) {
            const quint16 count = quint16(32768 + (j % 50) * (k + 1) * 11);
            bytes.append(char(count & 0xFF));
            bytes.append(char(count >> 8));
        }
    }
    return bytes;
}

bool writeSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = writeSeed(folder + QStringLiteral("/two-channels.bin"), memoryOf(2, 600));
    written = writeSeed(folder + QStringLiteral("/sixteen-channels.bin"), memoryOf(16, 100)) && written;
    written = writeSeed(folder + QStringLiteral("/unmarked.bin"), QByteArray(64, '\0')) && written;
    return written ? 0 : 1;
}
