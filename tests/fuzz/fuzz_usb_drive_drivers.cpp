// Feeds arbitrary bytes to the two USB-drive drivers as their instruments
// would answer: the bytes give the configuration page and the status byte
// the drivers read at construction, a parameter block for the simulated
// instruments to decode, and a raw sample buffer to convert and calibrate.
// Input: status byte, 1024 page bytes, 512 block bytes, then samples (each
// part padded with zeros when the input is short).

#include "ShortestRecord.h"
#include "VendorCommands.h"
#include "drivers/McLowSpeed.h"
#include "drivers/VastrelDevice.h"
#include "drivers/VastrelPageRecord.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedVastrelUnit.h"

#include <QApplication>
#include <QByteArray>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPageBytes = 1024;
constexpr int kBlockBytes = 512;
constexpr int kMaxSampleBytes = 6 * 4096;

// The run's one widget application: a driver's providers own dialogs. What
// Qt's platform plugin allocates for the application's life is left out of
// the leak check here, at its source, so allocations keep the sanitizer's
// fast stack unwinding (full unwinding through Qt's libraries cost most of
// each input's time).
void createApplication()
{
    // An argument list of its own: Qt takes the options it knows out of it.
    static int argc = 1;
    static char name[] = "fuzz_usb_drive_drivers";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    __lsan_disable();
    static QApplication app(argc, argv);
    __lsan_enable();
}

QByteArray part(const uint8_t *data, size_t size, size_t offset, int length)
{
    QByteArray bytes(length, '\0');
    if (offset < size)
        std::memcpy(bytes.data(), data + offset, qMin<size_t>(size - offset, size_t(length)));
    return bytes;
}

void giveSamples(TDeviceAbstract &device, const QByteArray &raw)
{
    char *buffer = new char[size_t(raw.size()) + 1];
    std::memcpy(buffer, raw.constData(), size_t(raw.size()));
    device.setData(buffer);
    device.setDataSize(raw.size());
}

void exerciseSamples(TDeviceAbstract &device, const QByteArray &raw)
{
    chooseShortestRecord(device);
    giveSamples(device, raw);
    device.updateAxes();
    device.convertData();
    device.zeroCalibrate();
    for (int c = 0; c < device.channelSettings()->size(); ++c)
        (void)device.coefficient(c);
    (void)device.interleave();
}

void exerciseBlocks(TDeviceAbstract &device)
{
    for (TDeviceWorkMode *mode : *device.workModes())
        device.writeWorkParam(mode);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    createApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const quint8 status = size > 0 ? data[0] : 0;
    const QByteArray page = part(data, size, 1, kPageBytes);
    const QByteArray block = part(data, size, 1 + kPageBytes, kBlockBytes);
    const size_t sampleOffset = 1 + kPageBytes + kBlockBytes;
    const int sampleBytes = size > sampleOffset ? int(qMin<size_t>(size - sampleOffset, kMaxSampleBytes)) : 0;
    const QByteArray samples = part(data, size, sampleOffset, sampleBytes);

    SimulatedScsiBus bus;
    SimulatedInstrument &vastrelUnit = bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9188"));
    SimulatedVastrelUnit::install(vastrelUnit);
    vastrelUnit.setPage(page);
    vastrelUnit.setStatusValue(status);
    SimulatedInstrument &lowSpeedUnit = bus.attach(QStringLiteral("/dev/sg2"), QStringLiteral("9191"));
    SimulatedMcLowSpeedUnit::install(lowSpeedUnit, status);
    lowSpeedUnit.setPage(page);
    InstrumentPlatform::install(&bus);

    // Records at and past the page's ends read as empty, never outside it.
    for (int offset : { -1, 0, VastrelPageRecord::kBytes, kPageBytes - 1, kPageBytes }) {
        const VastrelPageRecord record = VastrelPageRecord::fromPage(page, offset);
        for (int index : { -1, 0, 1, 2 })
            (void)record.sensorName(index);
        for (int at : { -1, 0, VastrelPageRecord::kBytes - 8, VastrelPageRecord::kBytes - 4 })
            (void)record.doubleAt(at);
    }

    {
        VastrelDevice vastrel(QStringLiteral("/dev/sg1"), nullptr);
        if (vastrel.channels()->size() != VastrelDevice::kChannels || vastrel.deviceName().isEmpty())
            std::abort();
        exerciseBlocks(vastrel);
        // The block's last byte may switch channel 2 off: both samples of a
        // frame then belong to channel 1.
        if (block.at(kBlockBytes - 1) & 1)
            vastrel.channelSettings()->at(1)->on = 0;
        exerciseSamples(vastrel, samples);
    }
    {
        McLowSpeed lowSpeed(QStringLiteral("/dev/sg2"), nullptr);
        const int n = lowSpeed.channelCount();
        if (n < 1 || n > McLowSpeed::kMaxChannels || lowSpeed.channels()->size() != n
            || lowSpeed.providers()->size() != n || lowSpeed.channelSettings()->size() != n)
            std::abort();
        exerciseBlocks(lowSpeed);
        exerciseSamples(lowSpeed, samples);
    }

    // Blocks no driver built, as the simulated instruments decode them.
    const auto *raw = reinterpret_cast<const unsigned char *>(block.constData());
    VendorCommands(QStringLiteral("/dev/sg1"), &bus).writeParameters(raw, kBlockBytes);
    VendorCommands(QStringLiteral("/dev/sg2"), &bus).writeParameters(raw, kBlockBytes);
    InstrumentPlatform::install(nullptr, nullptr);
    return 0;
}
