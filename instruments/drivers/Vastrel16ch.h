#pragma once

#include "TDeviceAbstract.h"
#include "TDeviceInfo.h"
#include "VendorCommands.h"
#include "page/TDeviceDimRecord.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

class ScsiTransport;
struct SensorRecord;

// The instrument built from up to four four-channel units, each its own USB
// drive. The set is one recording source: the identity of its first unit,
// the channels of every unit one after another, and sample frames in which
// the units' frames follow each other. Acquisition commands go to every unit
// in turn and stop at the first that fails; the clock, the counter and the
// status text belong to the first unit.
class Vastrel16ch : public TDeviceAbstract
{
    Q_DECLARE_TR_FUNCTIONS(Vastrel16ch)
public:
    static constexpr int kMaxUnits = 4;
    static constexpr int kUnitChannels = 4;
    static constexpr int kUnitChunkBytes = 61440;
    static constexpr int kScratchBytes = kMaxUnits * kUnitChunkBytes;

    class Vastrel16chFind;

    // unitPaths: the units' drive paths in unit index order, an empty text for
    // a unit that was not found; count: how many entries of unitPaths belong
    // to the set (at most four). The first entry is the source's device path.
    // Reads every unit's page; sends nothing else to the units.
    Vastrel16ch(
        const QStringList &unitPaths, int count, QVector<SensorRecord *> *sensors, ScsiTransport *transport = nullptr);
    ~Vastrel16ch() override;

    // Finds every unit on this PC's USB drives and appends one source per set
    // of units and one per unit that belongs to no set. Returns their number.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);

    int testLink() override;
    int checkDevice() const override;
    int writeDim() override;
    int writeChannelTable() override;
    int convertData() override;
    int zeroCalibrate() override;
    double coefficient(int channel) const override;
    // Every unit's frame carries one sample per channel: always 1, so any
    // reader takes the stored factor as written.
    int interleave() const override { return 1; }
    int readChunkBytes() const override;
    int lengthAlign() const override;
    int dataAvailable() override;
    int readSamples(char *destination, int length) override;
    int prepareAcq() override;
    int startAcq() override;
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int readClock(TDeviceClock *clock) override;
    int setClock(TDeviceClock *clock) override;
    int hasAcqCounter() override { return 0; }
    int setSampleCount(int count) override;
    int sampleCount() override { return acquisitionCount; }
    int setAcqCounter(int counter) override;
    int readAcqCounter() override;
    QString statusText() const override;

    // The block unit u is sent for a work mode (null: the current one).
    QByteArray unitParameterBlock(int unit, TDeviceWorkMode *mode) const;

    QStringList unitPaths() const { return keptUnitPaths; }
    int unitCount() const { return keptUnitPaths.size(); }
    int unitChannelCount(int unit) const;
    int deviceChannelCount() const { return channelTotal; }
    const TDeviceDimRecord &settingsRecord() const { return dimRecord; }
    QVector<SensorRecord *> sensors() const { return sensorList; }

private:
    VendorCommands unitCommands(int unit) const;
    VendorCommands firstUnitCommands() const;
    QByteArray readUnitPage(int unit) const;
    void updateInfo();
    void takeUnitChannels();
    void takeChannelRecords(int unit, const QByteArray &page);
    int firstChannelOf(int unit) const;
    int writeUnitParam(int unit, TDeviceWorkMode *mode);
    int writeUnitDim(int unit);
    void fillUnitChannels(int unit, QByteArray *page) const;

    // Construction steps, in Vastrel16chChannels.cpp and Vastrel16chModes.cpp.
    void buildSensors();
    void fillAllChannelsTemplate(int count, QVector<SensorRecord *> *sharedSensors);
    void buildChannels();
    void buildChannelSettings();
    void buildWorkModes();
    void setSelectionDefaults();
    void setSampleLayout();

    TDeviceDimRecord dimRecord;
    QVector<SensorRecord *> sensorList;
    int acquisitionCount = 1;
    int acquisitionCounter = 1;
    QStringList keptUnitPaths;
    int unitChannels[kMaxUnits] = { kUnitChannels, kUnitChannels, kUnitChannels, kUnitChannels };
    int channelTotal = 0;
    ScsiTransport *transport = nullptr;
    // The pages the constructor read, one per kept unit; empty when a read failed.
    QVector<QByteArray> unitPages;
};

// One set of units while the finder groups them: the units that share a
// model text, each at its index in the set.
class Vastrel16ch::Vastrel16chFind
{
public:
    virtual ~Vastrel16chFind() = default;

    QString model;
    bool present[kMaxUnits] = {};
    int unitChannels[kMaxUnits] = {};
    QString paths[kMaxUnits];
    int setChannels = 0;
    int unitCount = 0;
};
