#pragma once

// The records that describe a recording source's choices and settings.

#include <QString>
#include <QStringList>
#include <QVector>

struct SensorRecord;

// A sample-rate choice.
class TDeviceRate
{
public:
    virtual ~TDeviceRate() = default;
    QString label; // such as "4M", "500k", "1k"
    double rate = 0.0; // Hz
    int code = 0; // the instrument's code for the rate
};

// A calibration pair: value = K * counts + B; B rounded is the zero offset in counts.
class TDeviceCalData
{
public:
    virtual ~TDeviceCalData() = default;
    double k = 1.0;
    double b = 0.0;
};

// An input range such as "-10V ~ +10V".
class TDeviceRange
{
public:
    virtual ~TDeviceRange() = default;
    QString text;
    double maximum = 0.0;
    double minimum = 0.0;
    TDeviceCalData first;
    TDeviceCalData second;
};

// One physical channel with what it can be set to.
class TDeviceChannel
{
public:
    virtual ~TDeviceChannel() { qDeleteAll(ranges); }
    int number = 0; // from 1; 0 for the all-channels template
    QString name; // "CH%1"
    QVector<int> inputTypeCodes; // 0 Fixed, 1 DC, 2 AC, 3 ICP, 4 Bridge
    QStringList inputTypeNames;
    QVector<TDeviceRange *> ranges; // owned
    SensorRecord *sensor = nullptr;
    SensorRecord *currentSensor = nullptr;
    QVector<int> onOffChoices;
    QVector<int> triggerChoices;
};

// Battery calibration and the voltage at which the instrument switches off.
class TDevicePowerOff
{
public:
    virtual ~TDevicePowerOff() = default;
    double k = 1.0;
    double b = 0.0;
    double powerOffVoltage = 6.8;
};

// Address record every source owns.
class TIPAddr
{
public:
    virtual ~TIPAddr() = default;
    int value = 0;
    QString texts[4];
};

// The chosen setting of one channel.
struct TDeviceChannelSetting
{
    int channelNumber = 0;
    QString name;
    int inputTypeCode = 0;
    QString inputTypeName;
    TDeviceRange *range = nullptr; // one of the channel's ranges
    int on = 1;
    int trigger = 0;
    SensorRecord *sensor = nullptr;
};

// A record-length or pre-trigger choice.
struct TDeviceLength
{
    enum Kind { Microseconds = 0, Points = 1 };
    int kind = Microseconds;
    QString label;
    double value = 0.0;
};

struct TDeviceTriggerChoices
{
    QVector<int> codes[4]; // the first pair: trigger types
    QStringList names[4];
};

struct TDeviceTrigger
{
    int codes[4] = { 0, 0, 0, 0 };
    QString names[4];
    double level = 0.0;
    double second = 0.0; // stored rounded in a recording header
    double third = 0.0;
};

struct TDeviceWorkSetting
{
    TDeviceRate *rate = nullptr;
    TDeviceLength *length = nullptr;
    TDeviceLength *preTrigger = nullptr;
    TDeviceTrigger *trigger = nullptr;
    int saveFlag = 0; // 1: each record under a dated name; 0: "temp"
};

// A work mode with its option lists and the current selection.
struct TDeviceWorkMode
{
    enum Id { Multiple = 1, Once = 2, Continuous = 3, ZeroCal = 4, AcCal = 5, File = 6 };

    TDeviceWorkMode() = default;
    ~TDeviceWorkMode();
    TDeviceWorkMode(const TDeviceWorkMode &) = delete;
    TDeviceWorkMode &operator=(const TDeviceWorkMode &) = delete;

    // "Continuous" and "AC Cal" stream what they read to the screen; no record is kept.
    static bool isDisplayMode(int id) { return id == Continuous || id == AcCal; }

    int id = 0;
    QString name;
    QVector<TDeviceRate *> rates; // owned
    QVector<TDeviceLength *> lengths; // owned
    QVector<TDeviceLength *> preTriggers; // owned
    TDeviceTriggerChoices *triggerChoices = nullptr; // owned
    TDeviceWorkSetting *setting = nullptr; // owned by the source (modes may share one)
    TDeviceLength customLength;
    TDeviceLength customPreTrigger;
    int customLengthsAllowed = 0;
};

// Equally spaced values: values[i] = start + i * step.
struct TDeviceAxis
{
    TDeviceAxis() = default;
    ~TDeviceAxis() { delete[] values; }
    TDeviceAxis(const TDeviceAxis &) = delete;
    TDeviceAxis &operator=(const TDeviceAxis &) = delete;

    // Reallocates when the count changes; new values are zero.
    void resize(int newCount);

    double *values = nullptr;
    int count = 0;
    QString unit;
    double start = 0.0;
    double step = 1.0;
};
