// The recording source base: defaults, lengths, buffer sizes, units, axes
// and the names of saved recordings.
#include "TestDevice.h"

#include "DataProviderAbstract.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "rawProvider.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A bare source with one work mode whose choices the tests set.
class PlainSource : public TDeviceAbstract
{
public:
    // Builds one Multiple work mode whose setting points rate, length and preTrigger at this
    // object's own fields, so a test changes the source's choices by assigning those fields. The
    // mode only becomes current after setCurrentWorkMode.
    PlainSource()
        : TDeviceAbstract(QStringLiteral("/dev/x"))
    {
        setName(QStringLiteral("Hestra12"));
        mode = new TDeviceWorkMode;
        mode->id = TDeviceWorkMode::Multiple;
        mode->setting = new TDeviceWorkSetting;
        mode->setting->rate = &rate;
        mode->setting->length = &length;
        mode->setting->preTrigger = &preTrigger;
        workModes()->append(mode);
    }
    ~PlainSource() override
    {
        // The choices live in this object, not in the mode's lists.
        mode->setting->rate = nullptr;
    }
    // The single work mode added by the constructor; tests pass it to setCurrentWorkMode before
    // reading counts, names or axes.
    TDeviceWorkMode *mode;
    // Fields the mode's setting points at: writing rate, length or preTrigger here changes what
    // the source derives.
    TDeviceRate rate;
    TDeviceLength length;
    TDeviceLength preTrigger;
};
} // namespace

// A source built from a path alone has y unit code 3, x unit code 1, no work mode and no start
// date or time. It still reports a length of kind 0 and value 100000, labelled 100 ms, and two
// axes.
void TestDevice::newSourceDefaults()
{
    TDeviceAbstract source(QStringLiteral("x"));
    QCOMPARE(source.status(), 0);
    QCOMPARE(source.yUnit(), 3);
    QCOMPARE(source.xUnit(), 1);
    QVERIFY(!source.startDate().isValid());
    QVERIFY(!source.startTime().isValid());
    QVERIFY(!source.currentWorkMode());
    // With no current work mode, currentLength still yields a value rather than failing: the 100
    // ms fallback.
    const TDeviceLength length = source.currentLength();
    QCOMPARE(length.kind, 0);
    QCOMPARE(length.label, QStringLiteral("100ms  "));
    QCOMPARE(length.value, 100000.0);
    QCOMPARE(source.powerOff()->powerOffVoltage, 6.8);
    QCOMPARE(source.coefficient(3), 1.0);
    QCOMPARE(source.axes().size(), 2);
}

// Kind 0 is a duration in microseconds: 1000000 us at 1000 Hz is 1000 samples, expected as 1024.
// Kind 1 is a point count: 1.5 points and an unknown kind 9 both expect 512, and 2048 stays as it
// is.
void TestDevice::samplesPerChannel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 s at 1 kHz") << 0 << 1000000.0 << 1000.0 << 1024;
    QTest::newRow("1.5 points") << 1 << 1.5 << 1000.0 << 512;
    QTest::newRow("exact multiple") << 1 << 2048.0 << 1000.0 << 2048;
    QTest::newRow("other kind") << 9 << 1e9 << 1000.0 << 512;
}

// Rate and length are set through the fields the current mode's setting points at, then the count
// is derived from them.
void TestDevice::samplesPerChannel()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(int, expected);
    PlainSource source;
    source.setCurrentWorkMode(source.mode);
    source.rate.rate = rate;
    source.length.kind = kind;
    source.length.value = value;
    QCOMPARE(source.samplesPerChannel(), expected);
}

// Four channel settings with the third switched off: only switched-on channels count, so 3 x 1024
// samples x 3 bytes = 9216. allocData returns 0 and leaves a buffer of that size with its position
// at 0.
void TestDevice::dataBytesCountsSwitchedOnChannels()
{
    PlainSource source;
    source.setCurrentWorkMode(source.mode);
    source.rate.rate = 1000.0;
    source.length.kind = 1;
    source.length.value = 1024;
    for (int i = 0; i < 4; ++i) {
        auto *setting = new TDeviceChannelSetting;
        // Only index 2 is off.
        setting->on = i == 2 ? 0 : 1;
        source.channelSettings()->append(setting);
    }
    QCOMPARE(source.dataBytes(), 9216); // 3 channels x 1024 x 3 bytes
    QCOMPARE(source.allocData(), 0);
    QCOMPARE(source.dataSize(), 9216);
    QCOMPARE(source.dataPos(), 0);
    QVERIFY(source.data());
}

// The dated row expects name/yyyyMMdd/ and a file named from hhmmss plus hundredths of a second:
// 14:03:27.456 gives 14032745. saveFlag 0 expects temp in place of the date folder and time.
void TestDevice::saveFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("saveFlag");
    QTest::addColumn<QString>("relative");
    QTest::newRow("dated") << "Hestra12" << 1 << "Hestra12/20240506/14032745.rvd";
    QTest::newRow("temp") << "Hestra12" << 0 << "Hestra12/temp.rvd";
    // The name comes from the instrument: it never leaves the save folder.
    QTest::newRow("climbing name") << "../../etc" << 0 << "____etc/temp.rvd";
    // Each forward or back slash becomes an underscore, as each dot and slash did in the climbing
    // name.
    QTest::newRow("separators") << "A/B\\C" << 0 << "A_B_C/temp.rvd";
    // Each control character becomes one underscore: \x01 and \n give two.
    QTest::newRow("control characters") << QStringLiteral("V\x01\nX") << 0 << "V__X/temp.rvd";
    // A name left empty, or made only of dots, falls back to the folder name device.
    QTest::newRow("empty") << "" << 0 << "device/temp.rvd";
    QTest::newRow("dots only") << "." << 0 << "device/temp.rvd";
    QTest::newRow("chinese kept") << QString::fromUtf8("测振仪") << 0 << QString::fromUtf8("测振仪/temp.rvd");
}

// makeSaveFileName joins save path, sanitised name, date folder or temp, and suffix. The folder
// check afterwards shows the call also creates the target folder before anything is written.
void TestDevice::saveFileName()
{
    QFETCH(QString, name);
    QFETCH(int, saveFlag);
    QFETCH(QString, relative);
    QTemporaryDir dir;
    PlainSource source;
    source.setName(name);
    source.setCurrentWorkMode(source.mode);
    source.mode->setting->saveFlag = saveFlag;
    source.setSavePath(dir.path());
    source.setFileSuffix(QStringLiteral("rvd"));
    source.setStartDate(QDate(2024, 5, 6));
    source.setStartTime(QTime(14, 3, 27, 456));
    source.makeSaveFileName();
    QCOMPARE(source.saveFileName(), dir.path() + QLatin1Char('/') + relative);
    QVERIFY(QFileInfo(source.saveFileName()).dir().exists());
}

// setDeviceInfo keeps eight of the nine unterminated model bytes and sets kDeviceInfoMarker
// itself, whatever the caller's struct held.
void TestDevice::deviceInfoKeepsEightCharacters()
{
    TDeviceAbstract source(QStringLiteral("x"));
    TDeviceInfo info;
    memcpy(info.modelAndSerial, "ABCDEFGHI", 9);
    memcpy(info.hardwareVersion, "V1.2", 5);
    info.values[3] = 2;
    source.setDeviceInfo(&info);
    QCOMPARE(QByteArray(source.deviceInfo()->modelAndSerial), QByteArray("ABCDEFGH"));
    QCOMPARE(QByteArray(source.deviceInfo()->hardwareVersion), QByteArray("V1.2"));
    QCOMPARE(source.deviceInfo()->marker, kDeviceInfoMarker);
    QCOMPARE(int(source.deviceInfo()->values[3]), 2);
    // A null pointer is accepted; the stored info still carries the marker.
    source.setDeviceInfo(nullptr);
    QCOMPARE(source.deviceInfo()->marker, kDeviceInfoMarker);
}

void TestDevice::unitsFollowTheSensor()
{
    TDeviceAbstract source(QStringLiteral("x"));
    // The fourth field selects how the sensitivity applies: with 0 the factor is 1 / 0.028, with 1
    // it is the sensitivity itself, 20.
    SensorRecord perUnit { QStringLiteral("geo"), { 0.028 }, { QStringLiteral("cm/s") }, 0, 0 };
    SensorRecord perVolt { QStringLiteral("mic"), { 20.0 }, { QStringLiteral("Pa") }, 1, 0 };
    for (SensorRecord *sensor : { &perUnit, &perVolt }) {
        auto *setting = new TDeviceChannelSetting;
        setting->sensor = sensor;
        source.channelSettings()->append(setting);
        source.providers()->append(new rawProvider);
    }
    QCOMPARE(source.yUnitFactor(0), 1.0 / 0.028);
    QCOMPARE(source.yUnitFactor(1), 20.0);
    // A channel index with no setting gives the neutral factor 1.0.
    QCOMPARE(source.yUnitFactor(5), 1.0);
    source.applyYUnit(1);
    QCOMPARE(source.providers()->at(1)->yUnit(), QStringLiteral("Pa"));
    // Unit code 1 ignores the sensor: the factor becomes 1000 and the provider's unit mV.
    source.setYUnit(1);
    QCOMPARE(source.yUnitFactor(0), 1000.0);
    source.applyYUnit(0);
    QCOMPARE(source.providers()->at(0)->yUnit(), QStringLiteral("mV"));
}

// At 1000 Hz with 512 points and a pre-trigger of -50000 us, time starts at -50 ms and steps 1 ms,
// so point 100 is 50 ms. Frequency steps 1000 / 512 Hz, so point 256 is 500 Hz. xUnit 2 gives time
// values in seconds: 50 ms becomes 0.05.
void TestDevice::axesFollowRateAndPreTrigger()
{
    PlainSource source;
    source.setCurrentWorkMode(source.mode);
    source.rate.rate = 1000.0;
    source.length.kind = 1;
    source.length.value = 512;
    source.preTrigger.value = -50000.0; // 50 ms before the trigger
    source.updateAxes();
    const TDeviceAxis *time = source.axes().at(0);
    QCOMPARE(time->count, 512);
    QCOMPARE(time->unit, QStringLiteral("ms"));
    QCOMPARE(time->values[0], -50.0);
    QCOMPARE(time->values[100], 50.0);
    const TDeviceAxis *frequency = source.axes().at(1);
    QCOMPARE(frequency->unit, QStringLiteral("Hz"));
    QCOMPARE(frequency->values[256], 500.0);
    source.setXUnit(2);
    source.updateAxes();
    QCOMPARE(source.axes().at(0)->values[100], 0.05);
}

void TestDevice::sharedSettingIsFreedOnce()
{
    // Two modes sharing one setting: destroying the source must not free it
    // twice (the sanitizer build would report it).
    auto *source = new TDeviceAbstract(QStringLiteral("x"));
    auto *shared = new TDeviceWorkSetting;
    shared->trigger = new TDeviceTrigger;
    for (int id : { 1, 4 }) {
        auto *mode = new TDeviceWorkMode;
        mode->id = id;
        mode->setting = shared;
        source->workModes()->append(mode);
    }
    // Of the two modes, zeroCalMode is expected to be the one with id 4.
    QCOMPARE(source->zeroCalMode()->id, 4);
    delete source;
}
