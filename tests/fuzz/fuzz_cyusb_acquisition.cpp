// Runs the acquisition loop over the CyUSB instrument while a script of
// input bytes makes its link misbehave: sample reads that fail, move fewer
// bytes than asked (none at all, too) or report more than they moved, and
// control requests (the data-ready query among them) that fail or answer
// with hostile bytes. The simulated instrument answers everything else.
// Whatever the link does, the run must end (a watchdog aborts a hang), the
// record never grows past its buffer and a run that ends well holds it whole.
//
// Input: byte 0: channels (1 + low four bits) and the run (bits 4-5: a
// display run, an AC calibration, one recording saved, a zero calibration
// saved); the rest: the script, one byte for each control request or bulk
// transfer from the parameter packet on (see HostileLink).
//
// What only a real instrument needs is left out, so that an input costs
// little more than its run's own work: the pauses between the run's polls
// and the driver's 1 MiB read buffer (see QThread::msleep and
// RecordChunkDevice below).

#include "SensorRecord.h"
#include "acquisition/acqThread.h"
#include "drivers/CyusbDevice.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/UsbDeviceLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sched.h>

// The run paces its polls with QThread::msleep: 5 ms after arming and after
// each pass in which no instrument had data, 20 ms while a chunk is not yet
// ready. The simulated instrument has its data at once, so the pauses only
// cost time (about half of each input's); this program's own definition
// takes the place of Qt's and just lets the other threads run. Every path of
// the loop stays as it was: only its pace changes.
void QThread::msleep(unsigned long)
{
    sched_yield();
}

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The script's shared read position; the link is used from the run's thread
// only once the run has started, and the target waits for the run to end.
struct Script
{
    const uint8_t *next = nullptr;
    const uint8_t *end = nullptr;
    bool armed = false;

    bool take(uint8_t *byte)
    {
        if (!armed || next == end)
            return false;
        *byte = *next++;
        return true;
    }
};

class HostileLink : public UsbDeviceLink
{
public:
    HostileLink(std::unique_ptr<UsbDeviceLink> link, Script &script)
        : inner(std::move(link))
        , script(script)
    {
    }

    uint16_t vendorId() const override { return inner->vendorId(); }
    uint16_t productId() const override { return inner->productId(); }
    QString friendlyName() const override { return inner->friendlyName(); }
    QVector<UsbEndpoint> endpoints() const override { return inner->endpoints(); }

    int control(const UsbControlSetup &setup, unsigned char *data, int timeoutMs) override
    {
        uint8_t c = 0;
        if (!script.take(&c) || (c & 3) == 0)
            return inner->control(setup, data, timeoutMs);
        if ((c & 3) == 1)
            return -1;
        const int moved = inner->control(setup, data, timeoutMs);
        if (setup.requestType & 0x80) {
            // A reply of the instrument's length with hostile bytes, or one
            // that reports fewer (or more) bytes than it carries.
            if ((c & 3) == 2) {
                for (int i = 0; i < setup.length; ++i)
                    data[i] = uint8_t(c >> 2);
            } else {
                return int(c >> 2) - 8;
            }
        }
        return moved;
    }

    int bulk(uint8_t endpoint, unsigned char *data, int length, int timeoutMs) override
    {
        uint8_t c = 0;
        if (!script.take(&c))
            return inner->bulk(endpoint, data, length, timeoutMs);
        switch (c & 3) {
        case 1:
            return -1;
        case 2:
            // Short: a part of the asked bytes, in 64-byte steps (none for 0).
            return inner->bulk(endpoint, data, std::min(length, int(c >> 2) * 64), timeoutMs);
        case 3: {
            // Claims more than it moved.
            const int moved = inner->bulk(endpoint, data, std::min(length, 512), timeoutMs);
            return moved < 0 ? moved : moved + int(c >> 2) * 4096;
        }
        default:
            return inner->bulk(endpoint, data, length, timeoutMs);
        }
    }

private:
    std::unique_ptr<UsbDeviceLink> inner;
    Script &script;
};

// The driver reads in chunks of 1 MiB, more than any record of this target
// (at most 163,840 bytes: a zero calibration of 16 channels), so the run
// reads each record's rest in one go. A chunk of the record's size reads in
// just the same way without the 1 MiB buffer (and its page faults) the run
// would allocate for every input.
class RecordChunkDevice : public CyusbDevice
{
public:
    using CyusbDevice::CyusbDevice;

    int readChunkBytes() const override
    {
        const int chunk = CyusbDevice::readChunkBytes();
        return dataSize() > 0 ? qMin(chunk, dataSize()) : chunk;
    }
};

QVector<SensorRecord *> *sensorTable()
{
    static SensorRecord sensor = [] {
        SensorRecord record;
        record.name = QStringLiteral("Fuzz");
        record.sensitivities = { 1.0 };
        record.units = QStringList { QStringLiteral("cm/s") };
        return record;
    }();
    static QVector<SensorRecord *> table { &sensor };
    return &table;
}

// Where the saving runs write their recordings; emptied after each input.
QString saveFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The run reports through queued signals; an application keeps Qt's
    // thread machinery in its ordinary state.
    static QCoreApplication application(*argc, *argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    Script script { data + 1, data + size, false };
    SimulatedCyusbInstrument instrument(1 + data[0] % 16);
    QVector<TDeviceAbstract *> devices;
    auto *device = new RecordChunkDevice(std::make_unique<HostileLink>(instrument.connect(), script), sensorTable());
    devices.append(device);
    // Display, AC calibration, one recording, zero calibration.
    const int runModes[] = { 3, 5, 2, 4 };
    const int runMode = runModes[(data[0] >> 4) & 3];
    // The shortest record: 10 ms at 10 kHz (the zero calibration has its own mode).
    TDeviceWorkMode *mode = device->currentWorkMode();
    mode->setting->rate = mode->rates.last();
    mode->setting->length = mode->lengths.first();
    device->setSavePath(saveFolder());
    device->setFileSuffix(QStringLiteral("rvd"));
    script.armed = true;
    {
        acqThread run;
        run.setDevices(&devices);
        run.startWork(runMode);
        if (!run.wait(20000))
            std::abort(); // the loop does not end
        require(device->dataPos() >= 0 && device->dataPos() <= device->dataSize());
        if (device->status() == 0 && run.checkDevices() == 0)
            require(device->dataPos() == device->dataSize());
    }
    qDeleteAll(devices);
    QDir(saveFolder()).removeRecursively();
    QDir().mkpath(saveFolder());
    return 0;
}
