// Feeds arbitrary bytes to the CyUSB driver as the instrument's memory and
// samples: the first 37 bytes stand at the information record's address,
// the next 2806 at the sensor block's, the rest is a recorded run. The
// driver builds its description from them, converts and zero-calibrates
// the run and writes its sensors back.

#include "ShortestRecord.h"
#include "drivers/CyusbDevice.h"
#include "drivers/CyusbInfoRecord.h"
#include "drivers/CyusbSensorBlock.h"
#include "usb/SimulatedCyusbInstrument.h"

#include <QByteArray>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkDecoders(const QByteArray &record, const QByteArray &blockBytes)
{
    const TDeviceInfo info = CyusbInfoRecord::decode(record, true);
    if (!CyusbInfoRecord::isValidChannelCount(CyusbInfoRecord::channelCount(info)))
        std::abort();
    const CyusbSensorBlock block(blockBytes);
    for (int c = -1; c <= CyusbSensorBlock::kMaxChannels; ++c) {
        if (block.sensorName(c).size() > 22 || block.unitText(c).size() > 22 || block.rangeText(c, 1).size() > 22)
            std::abort();
        (void)block.inputMask(c);
        (void)block.rangeK(c, 0);
        (void)block.sensitivity(c);
    }
}

// One instrument for the whole run: its 64 KiB memory made afresh for every
// input cost more than the driver's work. The driver reads and writes only
// the information record and the sensor block, and both are given anew
// for each input (padded, so nothing of an earlier input stays behind).
SimulatedCyusbInstrument &instrument()
{
    static SimulatedCyusbInstrument shared;
    return shared;
}

void runDriver(const QByteArray &record, const QByteArray &blockBytes, const QByteArray &samples)
{
    SimulatedCyusbInstrument &instrument = ::instrument();
    instrument.clearLog();
    instrument.setMemory(CyusbInfoRecord::kAddress, record.leftJustified(CyusbInfoRecord::kBytes, '\0'));
    instrument.setMemory(CyusbSensorBlock::kAddress, blockBytes.leftJustified(CyusbSensorBlock::kBytes, '\0'));
    QVector<SensorRecord *> sensors;
    CyusbDevice device(instrument.connect(), &sensors);
    const int n = device.instrumentChannels();
    if (n < 1 || n > 16 || device.channels()->size() != n || device.channelSettings()->size() != n)
        std::abort();
    chooseShortestRecord(device);
    if (device.writeWorkParam(nullptr) != 0)
        std::abort();
    char *buffer = new char[size_t(samples.size()) + 1];
    std::memcpy(buffer, samples.constData(), size_t(samples.size()));
    device.setData(buffer);
    device.setDataSize(samples.size());
    device.updateAxes();
    device.convertData();
    device.zeroCalibrate();
    device.convertData();
    if (device.writeDim() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 65536)));
    const QByteArray record = input.left(CyusbInfoRecord::kBytes);
    const QByteArray blockBytes = input.mid(CyusbInfoRecord::kBytes, CyusbSensorBlock::kBytes);
    const QByteArray samples = input.mid(CyusbInfoRecord::kBytes + CyusbSensorBlock::kBytes);
    checkDecoders(record, blockBytes);
    runDriver(record, blockBytes, samples);
    return 0;
}
