// Feeds hostile replies to the vendor commands of the USB-drive instruments
// (clock, counter, bytes ready, status, samples) and to the sample read of a
// set of two to four units, all through the simulated bus: the commands go
// to simulated instruments, and a script of input bytes fails a command or
// overwrites its reply. A failed command leaves the caller's bytes as they
// were; a read never writes outside the caller's buffer.
//
// Input: byte 0: units in the set (2 + byte % 3), bit 7: the set's read asks
// for more than its read chunk; bytes 1-2: the length of the set's sample
// read (little-endian; short reads cost little and reach every path but the
// over-long one); byte 3: the length of the single unit's sample read; the
// rest: the reply script.

#include "HostileScsiTransport.h"
#include "ShortestRecord.h"
#include "VendorCommands.h"
#include "drivers/Vastrel16ch.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Bytes a failed read must leave as they were.
constexpr unsigned char kUntouched = 0xA5;

void checkUnitCommands(const VendorCommands &unit, int sampleBytes)
{
    TDeviceClock clock;
    std::memset(&clock, kUntouched, sizeof clock);
    if (unit.readClock(&clock) == 0) {
        (void)VendorCommands::dateTimeFromClock(clock).toString();
    } else {
        for (size_t i = 0; i < sizeof clock; ++i)
            require(reinterpret_cast<const unsigned char *>(&clock)[i] == kUntouched);
    }
    const int link = unit.testLink();
    require(link == 0 || link == -1);
    const int counter = unit.readAcqCounter();
    require(!VendorCommands::counterText(counter).isEmpty());
    (void)unit.dataAvailable();
    const int status = unit.readStatus();
    require(status >= -1 && status <= 255);

    std::vector<char> samples(size_t(sampleBytes) + 1, char(kUntouched));
    const int read = unit.readSamples(samples.data(), sampleBytes);
    require(read == sampleBytes || read == -1);
    // The byte after the request is never written; after a failure none is.
    const size_t untouchedFrom = read == -1 ? 0 : size_t(sampleBytes);
    for (size_t i = untouchedFrom; i < samples.size(); ++i)
        require(samples[i] == char(kUntouched));
}

// The commands that only send: each succeeds or reports its failure.
void checkSends(const VendorCommands &unit)
{
    require(unit.setClock(VendorCommands::clockFromDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)))) >= -1);
    const QByteArray page(1024, '\x5a');
    for (int result : { unit.writePage(reinterpret_cast<const unsigned char *>(page.constData())),
             unit.setSampleCount(4096), unit.setAcqCounter(7), unit.prepareAcq(), unit.startAcq() })
        require(result == 0 || result == -1);
}

void checkSetRead(Vastrel16ch &set, int length)
{
    const int link = set.testLink();
    const int check = set.checkDevice();
    require((link == 0 || link == -1) && (check == 0 || check == 1));
    (void)set.writeWorkParam(nullptr);
    (void)set.setSampleCount(1);
    (void)set.setAcqCounter(3);
    (void)set.prepareAcq();
    (void)set.startAcq();
    (void)set.dataAvailable();
    // Exactly the bytes asked for, so the sanitizer sees any write past them.
    std::vector<char> destination(size_t(qMax(1, length)));
    const int read = set.readSamples(destination.data(), length);
    require(read == length || read == -1);
    // The frames as the display converts them, whatever the units sent.
    chooseShortestRecord(set);
    if (read > 0 && set.allocData(nullptr) == 0) {
        std::memcpy(set.data(), destination.data(), size_t(qMin(read, set.dataSize())));
        set.updateAxes();
        require(set.convertData() >= -1);
        set.zeroCalibrate();
        for (int c = 0; c < set.deviceChannelCount(); ++c)
            (void)set.coefficient(c);
    }
    TDeviceClock clock;
    (void)set.readClock(&clock);
    (void)set.setClock(&clock);
    (void)set.readAcqCounter();
    require(!set.statusText().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The set's read logs every request size at debug level.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > 16384)
        return 0;
    const int units = 2 + data[0] % 3;
    SimulatedScsiBus bus;
    QStringList paths;
    for (int u = 0; u < units; ++u) {
        SimulatedFourChannelUnit::Identity identity;
        identity.model = "SetFz";
        identity.units = units;
        identity.channels = 4 * units;
        identity.unitIndex = u;
        paths << QStringLiteral("sim/sg%1").arg(u);
        SimulatedInstrument &unit = bus.attach(paths.last(), QStringLiteral("9190"));
        SimulatedFourChannelUnit::install(unit, identity);
        unit.setRecordBytes(4 * Vastrel16ch::kUnitChunkBytes);
    }
    HostileScsiTransport hostile(bus, data + 4, size - 4);

    checkUnitCommands(VendorCommands(paths.first(), &hostile), 1 + data[3] * 8);
    checkSends(VendorCommands(paths.first(), &hostile));

    Vastrel16ch set(paths, units, nullptr, &hostile);
    const int length = (data[0] & 0x80 ? set.readChunkBytes() : 0) + (data[1] | data[2] << 8);
    checkSetRead(set, length);
    return 0;
}
