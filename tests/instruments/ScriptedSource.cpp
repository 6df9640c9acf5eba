/*
 * Builds a two-channel source whose Once and ZeroCal modes share one work setting, with Once
 * current, and whose reads produce patternByte of each byte's position. dataAvailable and
 * readSamples follow the public script: they hold back for a number of polls, then offer the whole
 * rest of the record, and fail from a set byte on. The other overrides count their calls and
 * return scripted results.
 */
#include "ScriptedSource.h"

#include "SensorRecord.h"
#include "SourceTables.h"

ScriptedSource::ScriptedSource(const QString &name, const QString &saveFolder, int saveFlag)
    : TDeviceAbstract(QStringLiteral("scripted"))
{
    setName(name);
    setSavePath(saveFolder);
    setFileSuffix(QStringLiteral("rvd"));
    setSampleFormat(1);
    setBytesPerSample(3);
    setInterleave(1);

    auto *setting = new TDeviceWorkSetting;
    setting->saveFlag = saveFlag;
    setting->trigger = new TDeviceTrigger;
    onceMode = addMode(TDeviceWorkMode::Once, setting, true);
    zeroMode = addMode(TDeviceWorkMode::ZeroCal, setting, false);
    setCurrentWorkMode(onceMode);

    resizeCalibration(kChannels);
    // Per channel, three map bytes point at consecutive sample bytes and the fourth stays 0:
    // channel 0 uses bytes 0, 1 and 2, and channel 1 uses bytes 3, 4 and 5.
    QVector<unsigned char> map(4 * kChannels, 0);
    for (int c = 0; c < kChannels; ++c) {
        SourceTables::ChannelValues values;
        values.unit = QStringLiteral("V");
        sensorList.append(SourceTables::appendChannel(*this, c + 1, values)->sensor);
        // A raw sample of 8388607 scales to 12.0.
        setCoefficient(c, 12.0 / 8388607);
        for (int i = 0; i < 3; ++i)
            map[4 * c + i] = quint8(3 * c + i);
    }
    setByteMap(kChannels, map.constData());
}

ScriptedSource::~ScriptedSource()
{
    // Frees the sensor records that appendChannel made and the constructor gathered.
    qDeleteAll(sensorList);
}

TDeviceWorkMode *ScriptedSource::addMode(int id, TDeviceWorkSetting *setting, bool owner)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    auto *rate = new TDeviceRate;
    rate->rate = 1000.0;
    mode->rates.append(rate);
    auto *length = new TDeviceLength;
    length->kind = TDeviceLength::Points;
    length->value = kSamples;
    mode->lengths.append(length);
    mode->preTriggers.append(new TDeviceLength);
    // The modes share one setting; the base frees each setting once.
    if (owner) {
        setting->rate = rate;
        setting->length = length;
        setting->preTrigger = mode->preTriggers.first();
    }
    mode->setting = setting;
    workModes()->append(mode);
    return mode;
}

unsigned char ScriptedSource::patternByte(int position)
{
    // The byte at position p is (31p + p/251) mod 256: 0 gives 0, 1 gives 31 and 251 gives 102.
    // The p/251 term makes bytes 256 apart differ by 1 or 2, so a record shifted by 256 bytes does
    // not match.
    return static_cast<unsigned char>((position * 31 + position / 251) & 0xFF);
}

int ScriptedSource::status() const
{
    if (beforeStatusRead)
        beforeStatusRead();
    return TDeviceAbstract::status();
}

int ScriptedSource::writeWorkParam(TDeviceWorkMode *mode)
{
    ++writeParamCalls;
    lastParamMode = mode;
    return script.writeParamResult;
}

int ScriptedSource::prepareAcq()
{
    ++prepareCalls;
    polls = 0;
    return script.prepareResult;
}

int ScriptedSource::dataAvailable()
{
    if (script.failure == Failure::AvailableNegative && dataPos() >= script.failFromByte)
        return -1;
    // With the default of 2, the first two polls after prepareAcq answer 0 and the third answers
    // the whole rest of the record. neverTriggers short-circuits before polls moves.
    if (script.neverTriggers || polls++ < script.pollsBeforeTrigger)
        return 0;
    return dataSize() - dataPos();
}

int ScriptedSource::readSamples(char *to, int length)
{
    if (script.failure == Failure::ReadFails && dataPos() >= script.failFromByte)
        return -1;
    // Fills from the current dataPos(), which this method leaves unchanged.
    for (int i = 0; i < length; ++i)
        to[i] = char(patternByte(dataPos() + i));
    return length;
}

int ScriptedSource::convertData()
{
    ++convertCalls;
    return 0;
}

int ScriptedSource::zeroCalibrate()
{
    ++zeroCalCalls;
    return 0;
}
