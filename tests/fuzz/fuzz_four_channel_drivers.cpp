// Feeds arbitrary bytes to the four-channel drivers as an instrument would
// answer them: the first 1024 bytes as the configuration page the drivers
// read at construction, the next 512 as a parameter block for the block
// decoder and the simulated instrument, the rest as the samples of a run.

#include "drivers/BlastNewTenvor.h"
#include "drivers/Vastrel4ch.h"
#include "page/FourChannelParamBlock.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Drives one driver through what a run and the dialogs ask of it.
void exercise(FourChannelDevice &driver, const QByteArray &samples)
{
    const TDeviceDimRecord record = driver.settingsRecord();
    require(record.channelCount >= 0 && record.channelCount <= 4);
    require(driver.channels()->size() == 4 && driver.ownSensors().size() == 4);
    require(!driver.deviceName().isNull());
    for (TDeviceWorkMode *mode : *driver.workModes())
        require(driver.parameterBlock(mode).size() == FourChannelParamBlock::kBytes);
    driver.applyPageBody();
    for (TDeviceChannelSetting *setting : *driver.channelSettings())
        setting->trigger = 1;
    require(driver.parameterBlock().size() == FourChannelParamBlock::kBytes);

    // A short display run ("Continuous", 1 kHz, 250 ms) over the given samples.
    driver.setCurrentWorkMode(driver.workModes()->at(2));
    require(driver.allocData(nullptr) == 0);
    std::memcpy(driver.data(), samples.constData(), size_t(qMin(samples.size(), driver.dataSize())));
    driver.updateAxes();
    require(driver.convertData() == 0);
    driver.zeroCalibrate();
    driver.convertData();
    for (int c = 0; c < driver.channelSettings()->size(); ++c)
        (void)driver.coefficient(c);
    require(driver.interleave() >= 1);

    // What a run sends and reads back, on the unit that answers with the
    // input's page.
    for (int result : { driver.writeWorkParam(nullptr), driver.startAcq(), driver.setAcqCounter(2) })
        require(result == 0 || result == -1);
    (void)driver.writeChannelTable();
    (void)driver.writeConfig();
    require(driver.readAcqCounter() == 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 65536)));
    const QByteArray page = input.left(1024);
    const QByteArray block = input.mid(1024, 512);
    const QByteArray samples = input.mid(1536);

    const FourChannelParamBlock::Fields fields = FourChannelParamBlock::decode(block);
    require(fields.enabledChannels() >= 1 && fields.enabledChannels() <= 4);
    require(fields.rateHz() > 0.0);
    require(SimulatedFourChannelUnit::recordBytes(block) >= 0);

    SimulatedScsiBus bus;
    SimulatedInstrument &unit = bus.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190"));
    SimulatedFourChannelUnit::install(unit);
    unit.setPage(page);
    bus.attach(QStringLiteral("sim/sg2"), QStringLiteral("9192")).setPage(page);
    InstrumentPlatform::install(&bus);
    {
        Vastrel4ch vastrel(QStringLiteral("sim/sg1"), nullptr);
        exercise(vastrel, samples);
        require(vastrel.pageToWrite().size() == 1024);
        BlastNewTenvor blast(QStringLiteral("sim/sg2"), nullptr);
        exercise(blast, samples);
    }
    InstrumentPlatform::install(nullptr, nullptr);
    return 0;
}
