// The .rvd writer against the independent byte builder: the whole image,
// header and samples, byte for byte, for several channel tables.

#include "TestRvdWriter.h"

#include "FileTool.h"
#include "RvdBytes.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <csignal>
#include <sys/resource.h>

namespace {

// What the source holds beside what the file shows: the settings that are
// switched off, the sensor's other sensitivities and the choices from which
// the writer derives the acquisition block.
struct SourceExtras
{
    QVector<int> offBefore; // a switched-off setting before these stored entries
    int lengthKind = TDeviceLength::Points;
    double lengthValue = 0.0;
    int preTriggerKind = TDeviceLength::Microseconds;
    double preTriggerValue = 0.0;
    double secondTrigger = 0.0;
    double thirdTrigger = 0.0;
};

// A source set up field by field from a description of the file it should
// write, without going through the builder.
class DescribedSource : public TDeviceAbstract
{
public:
    DescribedSource(const RvdBytes &file, const SourceExtras &extras, const QDate &date, const QTime &time, int bits)
        : TDeviceAbstract(QStringLiteral("described"))
        , bitsPerSample(bits)
        , batteryVolts(file.battery)
    {
        setName(file.deviceName);
        setFirmwareVersion(file.firmware);
        setHardwareVersion(file.hardware);
        setStartDate(date);
        setStartTime(time);
        powerOff()->powerOffVoltage = file.powerOffVoltage;
        powerOff()->k = file.batteryK;
        powerOff()->b = file.batteryB;
        setSampleFormat(file.sampleFormat);
        setBytesPerSample(file.bytesPerSample);
        setFormatFlag(file.formatFlag);
        setInterleave(file.interleave);
        addWorkMode(file, extras);
        addChannels(file, extras);
        // The source owns its sample buffer.
        auto *raw = new char[size_t(file.rawSamples.size())];
        std::memcpy(raw, file.rawSamples.constData(), size_t(file.rawSamples.size()));
        setData(raw);
        setDataSize(file.rawSamples.size());
    }
    ~DescribedSource() override { qDeleteAll(sensorList); }

    int sampleBits() const override { return bitsPerSample; }
    double battery() override { return batteryVolts; }

private:
    void addWorkMode(const RvdBytes &file, const SourceExtras &extras)
    {
        auto *mode = new TDeviceWorkMode;
        mode->id = file.workMode;
        auto *rate = new TDeviceRate;
        rate->rate = file.rate;
        mode->rates.append(rate);
        auto *length = new TDeviceLength;
        length->kind = extras.lengthKind;
        length->value = extras.lengthValue;
        mode->lengths.append(length);
        auto *preTrigger = new TDeviceLength;
        preTrigger->kind = extras.preTriggerKind;
        preTrigger->value = extras.preTriggerValue;
        mode->preTriggers.append(preTrigger);
        mode->setting = new TDeviceWorkSetting;
        mode->setting->rate = rate;
        mode->setting->length = length;
        mode->setting->preTrigger = preTrigger;
        mode->setting->trigger = new TDeviceTrigger;
        mode->setting->trigger->level = file.triggerLevel;
        mode->setting->trigger->second = extras.secondTrigger;
        mode->setting->trigger->third = extras.thirdTrigger;
        for (int i = 0; i < 4; ++i)
            mode->setting->trigger->codes[i] = file.triggerCodes[i];
        workModes()->append(mode);
        setCurrentWorkMode(mode);
    }

    void addSetting(const RvdBytes::Channel &channel, int number, bool on)
    {
        auto *sensor = new SensorRecord;
        sensor->name = channel.sensorName;
        // The sensitivity in use is the second one; the first must not be written.
        sensor->sensitivities = { 99.0, channel.sensitivity };
        sensor->units = QStringList { QStringLiteral("unused"), channel.unit };
        sensor->currentIndex = 1;
        sensorList.append(sensor);

        auto *physical = new TDeviceChannel;
        physical->number = number;
        auto *range = new TDeviceRange;
        range->maximum = channel.maximum;
        range->minimum = channel.minimum;
        range->first.k = channel.k;
        range->first.b = channel.zero + (channel.zero < 0 ? -0.75 : 0.75); // truncated toward zero
        range->second.k = 55.0;
        physical->ranges.append(range);
        channels()->append(physical);

        auto *setting = new TDeviceChannelSetting;
        setting->channelNumber = number;
        setting->name = channel.name;
        setting->inputTypeCode = channel.inputType;
        setting->range = range;
        setting->on = on ? 1 : 0;
        setting->sensor = sensor;
        channelSettings()->append(setting);
    }

    void addChannels(const RvdBytes &file, const SourceExtras &extras)
    {
        const int n = file.channels.size();
        int number = 0;
        // A coefficient belongs to its channel setting; one that is off has
        // a coefficient of its own, which no stored entry may carry.
        QVector<double> coefficients;
        for (int c = 0; c < n; ++c) {
            if (extras.offBefore.contains(c)) {
                RvdBytes::Channel off;
                off.name = QStringLiteral("OFF");
                off.sensitivity = 3.0;
                addSetting(off, ++number, false);
                coefficients << 7.77e-3;
            }
            const RvdBytes::Channel &channel = file.channels[c];
            number = channel.number > 0 ? channel.number : number + 1;
            addSetting(channel, number, true);
            coefficients << channel.coefficient;
        }
        resizeCalibration(qMax(n, coefficients.size()));
        for (int i = 0; i < coefficients.size(); ++i)
            setCoefficient(i, coefficients[i]);
        // The byte map describes the stored frame, slot by slot.
        QByteArray map(4 * n, '\0');
        for (int c = 0; c < n; ++c)
            for (int i = 0; i < file.channels[c].byteMap.size() && i < 4; ++i)
                map[4 * c + i] = file.channels[c].byteMap.at(i);
        setByteMap(n, reinterpret_cast<const unsigned char *>(map.constData()));
    }

    int bitsPerSample;
    double batteryVolts;
    QVector<SensorRecord *> sensorList;
};

RvdBytes::Channel channel(const QString &name, int number, quint8 inputType, const QString &sensor, const QString &unit,
    double sensitivity, const QByteArray &map)
{
    RvdBytes::Channel c;
    c.name = name;
    c.number = number;
    c.inputType = inputType;
    c.sensorName = sensor;
    c.unit = unit;
    c.sensitivity = sensitivity;
    c.maximum = 2.5 * number;
    c.minimum = -2.5 * number;
    c.k = 1.0 + 0.125 * number;
    c.zero = number % 2 ? -17 * number : 23 * number;
    c.coefficient = 1.5e-6 * number;
    c.byteMap = map;
    return c;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first differing byte, for a readable failure.
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            return QStringLiteral("byte %1: written %2, expected %3").arg(i).arg(quint8(a.at(i))).arg(quint8(b.at(i)));
    return QStringLiteral("sizes: written %1, expected %2").arg(a.size()).arg(b.size());
}

} // namespace

Q_DECLARE_METATYPE(RvdBytes)
Q_DECLARE_METATYPE(SourceExtras)

void TestRvdWriter::wholeImageMatchesTheByteBuilder_data()
{
    QTest::addColumn<RvdBytes>("file");
    QTest::addColumn<SourceExtras>("extras");
    QTest::addColumn<int>("bits");

    RvdBytes base;
    base.dateTime = "2024031514050912"; // 15 March 2024, 14:05:09.123
    base.project = QStringLiteral("测试工程");
    base.recordName = QStringLiteral("测试数据");
    base.firmware = QStringLiteral("2.10");
    base.hardware = QStringLiteral("1.30");
    base.battery = 7.35;
    base.powerOffVoltage = 6.4;
    base.batteryK = 0.0123;
    base.batteryB = -0.5;

    {
        // Eight 32-bit channels, all switched on, "Onece" with a rising trigger.
        RvdBytes file = base;
        file.deviceName = QStringLiteral("Hestra12");
        for (int c = 0; c < 8; ++c)
            file.channels.append(channel(QStringLiteral("X%1").arg(c + 1), c + 1, quint8(c % 5),
                QStringLiteral("S%1").arg(c + 1), c % 4 == 3 ? "Pa" : "cm/s", 0.028 + c, QByteArray()));
        file.rate = 8192.0;
        file.workMode = 2;
        file.triggerLevel = 0.25;
        file.secondTrigger = 3;
        file.thirdTrigger = -7;
        file.triggerCodes[0] = 1;
        file.triggerCodes[1] = 2;
        file.triggerCodes[2] = 3;
        file.triggerCodes[3] = 4;
        file.samplesPerChannel = 16;
        file.preTriggerUs = 125.0;
        file.rawSamples = QByteArray(8 * 16 * 4, '\x5A');
        SourceExtras extras;
        extras.lengthValue = 15.2; // ceil: 16 points
        extras.preTriggerValue = 125.0;
        extras.secondTrigger = 3.9;
        extras.thirdTrigger = -7.9;
        QTest::newRow("eight channels, 32-bit") << file << extras << 32;
    }
    {
        // Three stored 24-bit channels out of five, interleave 2, own byte
        // maps, lengths in microseconds and a pre-trigger in points.
        RvdBytes file = base;
        file.deviceName = QStringLiteral("Vastrel 4ch");
        file.sampleFormat = 1;
        file.bytesPerSample = 3;
        file.sampleBits = 24;
        file.interleave = 2;
        file.channels = { channel(QStringLiteral("Z1"), 2, 3, QStringLiteral("TP3V"), QStringLiteral("mm/s"), 0.28,
                              "\x02\x01\x00"),
            channel(QStringLiteral("N1"), 4, 1, QStringLiteral("声压"), QStringLiteral("Pa"), 0.05, "\x03\x04\x05"),
            channel(QStringLiteral("X2"), 5, 2, QString(), QString(), 1.0, "\x08\x07\x06") };
        file.rate = 51200.0;
        file.workMode = 1;
        file.triggerLevel = -1.5;
        file.triggerCodes[0] = 2;
        file.samplesPerChannel = 5120; // 100 ms at 51.2 kHz
        file.preTriggerUs = 10.0 / 51200.0 * 1e6;
        file.rawSamples = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12");
        SourceExtras extras;
        extras.offBefore = { 0, 2 };
        extras.lengthKind = TDeviceLength::Microseconds;
        extras.lengthValue = 100000.0;
        extras.preTriggerKind = TDeviceLength::Points;
        extras.preTriggerValue = 10.0;
        QTest::newRow("three of five, 24-bit, interleave 2") << file << extras << 24;
    }
    {
        // One 16-bit channel: names past their field's length are cut, a
        // character beyond 8 bits becomes 0, an unknown length kind gives 1.
        RvdBytes file = base;
        file.deviceName = QStringLiteral("CyUSB-Ω-unit");
        file.firmware = QStringLiteral("12345");
        file.sampleFormat = 2;
        file.bytesPerSample = 2;
        file.sampleBits = 16;
        file.formatFlag = 1;
        file.channels = { channel(QStringLiteral("一二三四五六七八九十十一"), 1, 0,
            QStringLiteral("传感器名称很长很长很长的"), QStringLiteral("cm/s per V^2"), 2.0, "\x01\x00") };
        file.rate = 1000.0;
        file.workMode = 4;
        file.samplesPerChannel = 1;
        file.preTriggerUs = 1.0;
        file.rawSamples = QByteArray("\xFF\x7F\x00\x80", 4);
        SourceExtras extras;
        extras.lengthKind = 7;
        extras.preTriggerKind = 9;
        QTest::newRow("one 16-bit channel, long names") << file << extras << 16;
    }
}

void TestRvdWriter::wholeImageMatchesTheByteBuilder()
{
    QFETCH(RvdBytes, file);
    QFETCH(SourceExtras, extras);
    QFETCH(int, bits);
    file.sampleBits = bits;
    DescribedSource source(file, extras, QDate(2024, 3, 15), QTime(14, 5, 9, 123), bits);
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(dir.filePath(QStringLiteral("written.rvd")));
    QCOMPARE(tool.save(), 0);
    const QByteArray written = readAll(tool.saveFileName());
    const QByteArray expected = file.build();
    QVERIFY2(written == expected, qPrintable(firstDifference(written, expected)));
}

namespace {

// Lowers the largest file this process may write, as a full disk would
// stop a write mid-way; the old limit comes back at the end of the scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        applied = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    bool isApplied() const { return applied; }

private:
    rlimit saved {};
    bool applied = false;
};

} // namespace

void TestRvdWriter::failedWriteLeavesNoTornRecording()
{
    RvdBytes file;
    file.deviceName = QStringLiteral("Torn");
    file.channels.append(channel(QStringLiteral("X1"), 1, 0, QStringLiteral("S1"), QStringLiteral("cm/s"), 1.0, {}));
    file.rate = 1000.0;
    file.workMode = 2;
    file.rawSamples = QByteArray(256 * 1024, '\x33');
    file.samplesPerChannel = file.rawSamples.size() / 4;
    DescribedSource source(file, SourceExtras(), QDate(2024, 3, 15), QTime(14, 5, 9), 32);
    QDir folder(dir.filePath(QStringLiteral("torn")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("blast.rvd"));

    // An earlier recording under the name, then a write that fails mid-way.
    FileTool first;
    first.setDevice(&source);
    first.setSaveFileName(path);
    QCOMPARE(first.save(), int(FileTool::Ok));
    const QByteArray earlier = readAll(path);
    QVERIFY(earlier.size() > file.rawSamples.size());
    {
        FileSizeLimit full(64 * 1024);
        QVERIFY(full.isApplied());
        FileTool tool;
        tool.setDevice(&source);
        tool.setSaveFileName(path);
        QCOMPARE(tool.save(), int(FileTool::Failed));
        QCOMPARE(tool.status().kind(), FileStatus::Kind::CannotWrite);
        // The system's own reason for the short write, not "Unknown error".
        QCOMPARE(tool.status().message(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("blast.rvd") });

    // A name that cannot be taken (a folder stands there): nothing is left beside it.
    const QString blocked = folder.filePath(QStringLiteral("blocked.rvd"));
    QVERIFY(folder.mkdir(QStringLiteral("blocked.rvd")));
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(blocked);
    QCOMPARE(tool.save(), int(FileTool::Failed));
    QCOMPARE(tool.status().message(), QStringLiteral("已有同名文件夹挡住了该文件"));
    QVERIFY(QFileInfo(blocked).isDir());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("blast.rvd") });

    // A file where a folder of the path should be.
    FileTool under;
    under.setDevice(&source);
    under.setSaveFileName(folder.filePath(QStringLiteral("blast.rvd/inner/x.rvd")));
    QCOMPARE(under.save(), int(FileTool::Failed));
    QCOMPARE(under.status().message(), QStringLiteral("%1 是文件，不是文件夹").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readAll(path), earlier);
}
