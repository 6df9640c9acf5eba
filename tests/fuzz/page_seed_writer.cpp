// Writes configuration pages made by our own page encoder, as seeds for the
// page decoder's fuzz target: usage page_seed_writer <folder>.

#include "TDeviceRecords.h"
#include "page/ConfigPage.h"
#include "page/TDeviceDimRecord.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Lays the fields out at fixed byte offsets: the 16-bit marker at 0, the model text at 2, two
// version texts at 11 and 20, then four little-endian 16-bit counts at 29, 31, 33 and 35.
TDeviceInfo information(quint16 unitChannels, quint16 channels, quint16 units, quint16 index)
{
    TDeviceInfo info;
    char *bytes = reinterpret_cast<char *>(&info);
    qToLittleEndian<quint16>(ConfigPage::kMarker, bytes);
    std::strcpy(bytes + 2, "VT4-0012");
    std::strcpy(bytes + 11, "V2.1");
    std::strcpy(bytes + 20, "V1.3");
    qToLittleEndian<quint16>(unitChannels, bytes + 29);
    qToLittleEndian<quint16>(channels, bytes + 31);
    qToLittleEndian<quint16>(units, bytes + 33);
    qToLittleEndian<quint16>(index, bytes + 35);
    return info;
}

// True only when the file opens and every byte is written.
bool writeSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 for a wrong argument count, 1 when the folder cannot be made or any seed fails
    // to write.
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;

    TDeviceDimRecord record;
    record.powerOffVoltage = 6.8;
    record.batteryK = 1.0;
    for (int c = 0; c < 4; ++c)
        std::strcpy(record.sensorNames[c], c == 3 ? "Microphone" : "Geophone");
    // owned frees the four channels on return; channels hands the same objects to rebuildBody as
    // plain pointers.
    std::vector<std::unique_ptr<TDeviceChannel>> owned;
    QVector<TDeviceChannel *> channels;
    for (int c = 0; c < 4; ++c) {
        owned.emplace_back(new TDeviceChannel);
        for (int r = 0; r < 2; ++r)
            owned.back()->ranges.append(new TDeviceRange);
        channels.append(owned.back().get());
    }

    struct Seed
    {
        const char *name;
        TDeviceInfo info;
        bool body;
    };
    // The last seed is unit index 2 of a three-unit set: 4 channels here, 12 in all.
    const Seed seeds[] = {
        { "page-four-channels", information(4, 4, 1, 0), true },
        { "page-two-channels", information(4, 2, 1, 0), true },
        { "page-information-only", information(4, 4, 1, 0), false },
        { "page-unit-of-a-set", information(4, 12, 3, 2), true },
    };
    bool ok = true;
    for (const Seed &seed : seeds) {
        ConfigPage stored;
        // Without a body the stored page stays as constructed, so that seed carries only the
        // information block.
        if (seed.body)
            stored.rebuildBody(record, seed.info, channels);
        // The write comes before "&& ok", so a failed seed does not stop the later seeds from
        // being written.
        ok = writeSeed(folder + QLatin1Char('/') + QLatin1String(seed.name), ConfigPage::pageToWrite(seed.info, stored))
            && ok;
    }
    return ok ? 0 : 1;
}
