#pragma once

#include "TDeviceAbstract.h"

#include <QVector>

#include <atomic>
#include <functional>

struct SensorRecord;

// A recording source whose instrument answers follow a script: a check and
// set-up result, arming results, a trigger after some polls, and a failure
// from a byte position on. Its samples are a known byte pattern of their
// position in the record, so a saved file can be checked byte for byte.
class ScriptedSource : public TDeviceAbstract
{
public:
    enum class Failure { None, AvailableNegative, ReadFails };

    struct Script
    {
        int checkResult = 0;
        int writeParamResult = 0;
        int prepareResult = 0;
        int loadResult = 0;
        int pollsBeforeTrigger = 2; // dataAvailable answers 0 this often first
        bool neverTriggers = false;
        Failure failure = Failure::None;
        int failFromByte = 0;
    };

    ScriptedSource(const QString &name, const QString &saveFolder, int saveFlag = 0);
    ~ScriptedSource() override;

    Script script;

    static unsigned char patternByte(int position);
    static constexpr int kChannels = 2;
    static constexpr int kSamples = 1024;
    static constexpr int kRecordBytes = kChannels * kSamples * 3;
    static constexpr int kChunkBytes = 1536;

    int checkDevice() const override { return script.checkResult; }
    // The status as a device check reads it, after `beforeStatusRead` ran.
    int status() const override;
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int prepareAcq() override;
    int dataAvailable() override;
    int readChunkBytes() const override { return kChunkBytes; }
    int readSamples(char *to, int length) override;
    int loadData() override { return script.loadResult; }
    int convertData() override;
    int zeroCalibrate() override;

    std::atomic<int> prepareCalls { 0 };
    std::atomic<int> convertCalls { 0 };
    std::atomic<int> zeroCalCalls { 0 };
    std::atomic<int> writeParamCalls { 0 };
    // Called whenever the status is read, on the reading thread: lets a
    // test hold a device check at the point where it reads the statuses.
    std::function<void()> beforeStatusRead;
    TDeviceWorkMode *lastParamMode = nullptr;
    TDeviceWorkMode *onceMode = nullptr;
    TDeviceWorkMode *zeroMode = nullptr;

private:
    TDeviceWorkMode *addMode(int id, TDeviceWorkSetting *setting, bool owner);

    std::atomic<int> polls { 0 };
    QVector<SensorRecord *> sensorList;
};
