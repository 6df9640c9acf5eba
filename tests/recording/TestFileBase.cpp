// The file source: round trip of written recordings, set-up from the header,
// and files it must refuse or read only in part.
#include "TestFileBase.h"

#include "B2sBytes.h"
#include "FileBase.h"
#include "FileTool.h"
#include "PackedSource.h"
#include "RvdBytes.h"
#include "SensorRecord.h"
#include "TDeviceStatisticsData.h"
#include "WavBytes.h"
#include "dataSeries.h"
#include "platform/SourceDialogFactory.h"
#include "rawProvider.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The acquisition thread's reading steps for one file source.
int readLikeAcquisition(FileBase &source)
{
    // Stops at the first failing step: allocData must return 0 before loadData reads the file, and
    // either failing gives -1. updateAxes runs before convertData, whose result is returned: 0 on
    // success, negative on refusal.
    if (source.allocData() != 0 || source.loadData() != 0)
        return -1;
    source.updateAxes();
    return source.convertData();
}

// Stands in for the instruments' dialogs; it tells whose source asked.
class NamedDialogFactory : public SourceDialogFactory
{
public:
    // Returns a new QDialog named channel that records the asking source; the sensor list is not
    // used.
    QDialog *createChannelDialog(TDeviceAbstract *source, QVector<SensorRecord *> *) const override
    {
        return named(QStringLiteral("channel"), source);
    }
    QDialog *createFactoryDialog(TDeviceAbstract *source, QVector<SensorRecord *> *) const override
    {
        return named(QStringLiteral("factory"), source);
    }

private:
    // The source is kept as a void pointer in a QVariant, so a test can compare addresses without
    // a registered metatype.
    static QDialog *named(const QString &role, TDeviceAbstract *source)
    {
        auto *dialog = new QDialog;
        dialog->setObjectName(role);
        dialog->setProperty("source", QVariant::fromValue<void *>(source));
        return dialog;
    }
};

// Reads the first series of a channel's provider without checks, so the channel must exist and its
// provider must already hold a series, as after a successful read.
const dataSeries *firstSeries(TDeviceAbstract &source, int channel)
{
    return source.providers()->at(channel)->seriesList()->first();
}

} // namespace

// Files go into the temporary directory held by this test object and are removed with it.
QString TestFileBase::path(const QString &name) const
{
    return dir.filePath(name);
}

// Runs once before all tests. It offers every FileBase one sensor record with sensitivity 1 and
// unit cm/s. It also installs the naming dialog factory in the platform sides, so each source
// built later gets its dialogs from it.
void TestFileBase::initTestCase()
{
    QVERIFY(dir.isValid());
    auto *sensor = new SensorRecord;
    sensor->name = QStringLiteral("table sensor");
    sensor->sensitivities = { 1.0 };
    sensor->units = QStringList { QStringLiteral("cm/s") };
    sensorRecords.append(sensor);
    dialogs.reset(new NamedDialogFactory);
    sides = std::make_unique<InstalledSides>(
        [this](BrantelPlatform::Sides &s) { s.sourceDialogFactory = dialogs.get(); });
}

// Uninstalls the sides before deleting the sensor records, the reverse of initTestCase.
void TestFileBase::cleanupTestCase()
{
    sides.reset();
    qDeleteAll(sensorRecords);
}

// zero is each channel's zero offset in counts: 16-bit rows use 32768, the middle of the unsigned
// range 0 to 65535, while 24- and 32-bit rows use small signed offsets.
void TestFileBase::roundTripOfWrittenRecording_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("interleave");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("samples");
    QTest::newRow("16-bit, interleave 1") << 16 << 1 << 32768 << 64;
    QTest::newRow("16-bit, interleave 2") << 16 << 2 << 32768 << 64;
    QTest::newRow("24-bit, interleave 1") << 24 << 1 << 17 << 64;
    QTest::newRow("24-bit, interleave 2") << 24 << 2 << -5 << 64;
    QTest::newRow("32-bit, interleave 1") << 32 << 1 << 1000 << 64;
    QTest::newRow("32-bit, interleave 2") << 32 << 2 << 0 << 64;
    // Long enough to be converted in several pieces.
    QTest::newRow("24-bit, interleave 3, long") << 24 << 3 << 9 << 30003;
    QTest::newRow("16-bit, interleave 1, long") << 16 << 1 << 100 << 30001;
}

// Writes a recording with FileTool and reopens it with FileBase. Every converted value must match
// expectedValue within a relative 1e-12, plus 1e-15 for values near zero.
void TestFileBase::roundTripOfWrittenRecording()
{
    QFETCH(int, bits);
    QFETCH(int, interleave);
    QFETCH(int, zero);
    QFETCH(int, samples);
    // Each channel's calibration factor K scales its values, as on every
    // other road; channel 3 keeps K 1.0.
    const QVector<PackedSource::Channel> channels
        = { { 2e-6, 0.5, zero, 3.0 }, { 5e-5, 0.028, zero, 0.875 }, { 1e-3, 2.0, zero, 1.0 } };
    // Each channel entry gives the count scale, sensor sensitivity, zero offset and K in that
    // order. The rate is 1000 Hz.
    PackedSource written(bits, interleave, 1000.0, samples, channels);
    // Extremes of each format and a ramp: a channel's bytes never mix with its neighbours'.
    const qint32 low = bits == 16 ? 0 : bits == 24 ? -8388608 : INT_MIN;
    const qint32 high = bits == 16 ? 65535 : bits == 24 ? 8388607 : INT_MAX;
    QVector<QVector<qint32>> counts(channels.size());
    for (int c = 0; c < channels.size(); ++c)
        for (int s = 0; s < samples; ++s)
            counts[c].append(s == 0 ? low
                    : s == 1        ? high
                                    : qint32((s * 977 + c * 131) % 30000) + (bits == 16 ? 0 : -15000));
    written.setCounts(counts);

    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(path(QStringLiteral("round%1_%2.rvd").arg(bits).arg(interleave)));
    QCOMPARE(writer.save(), 0);

    // The constructor alone parses the header: channel count and samples per channel are known
    // before any data is read.
    FileBase source(writer.saveFileName(), &sensorRecords);
    QCOMPARE(source.channelSettings()->size(), channels.size());
    QCOMPARE(source.samplesPerChannel(), samples);
    QCOMPARE(readLikeAcquisition(source), 0);
    for (int c = 0; c < channels.size(); ++c) {
        const dataSeries *series = firstSeries(source, c);
        QCOMPARE(series->count(), samples);
        for (int s = 0; s < samples; ++s) {
            const double expected = written.expectedValue(c, counts[c][s]);
            QVERIFY2(std::fabs(series->yValues()[s] - expected) <= 1e-12 * std::fabs(expected) + 1e-15,
                qPrintable(QStringLiteral("channel %1 sample %2: %3 instead of %4")
                               .arg(c)
                               .arg(s)
                               .arg(series->yValues()[s])
                               .arg(expected)));
        }
        // Time axis in ms at 1000 Hz.
        QCOMPARE(series->xValues()[10], 10.0);
    }
    // Statistics of channel 0: its maximum is the format's largest count.
    const TDeviceStatisticsData *stats = source.providers()->at(0)->statisticsList()->first();
    // The maximum is sample 1, the high count, which at 1000 Hz lies at 1.0 ms on the x axis.
    QCOMPARE(stats->maximum, written.expectedValue(0, high));
    QCOMPARE(stats->maximumX, 1.0);
}

// Everything checked here comes from the header at construction: device name and versions, date
// and time, work mode, channels, sensors, dialogs and sample format.
void TestFileBase::setUpFromRvdHeader()
{
    PackedSource written(24, 1, 1000000.0, 4096, { { 1e-6, 0.5, 0, 1.0 }, { 1e-6, 0.5, 0, 1.125 } });
    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(path(QStringLiteral("setup.rvd")));
    QCOMPARE(writer.save(), 0);

    FileBase source(writer.saveFileName(), &sensorRecords);
    QCOMPARE(source.deviceType(), 0);
    QCOMPARE(source.deviceName(), QStringLiteral("Packed24"));
    QCOMPARE(source.firmwareVersion(), QStringLiteral("1.0"));
    QCOMPARE(source.hardwareVersion(), QStringLiteral("2.0"));
    QCOMPARE(source.isFile(), 1);
    QCOMPARE(source.fileName(), writer.saveFileName());
    QCOMPARE(source.startDate(), QDate(2024, 3, 15));
    QCOMPARE(source.startTime(), QTime(14, 5, 9, 0));
    QCOMPARE(source.samplesPerChannel(), 4096);

    TDeviceWorkMode *mode = source.currentWorkMode();
    QVERIFY(mode);
    QCOMPARE(mode->id, 6);
    QCOMPARE(mode->name, QStringLiteral("File"));
    // The rate label prints three decimals followed by Hz.
    QCOMPARE(mode->setting->rate->label, QStringLiteral("1000000.000Hz"));
    QCOMPARE(mode->setting->length->kind, 1);
    QCOMPARE(mode->setting->length->value, 4096.0);
    // The label is durationText of 4096 / 1e6 s.
    QCOMPARE(mode->setting->length->label, QStringLiteral("4.1e+03us"));
    QCOMPARE(mode->setting->saveFlag, 0);

    const TDeviceChannel *all = source.allChannels();
    QCOMPARE(all->name, QStringLiteral("CH1"));
    QCOMPARE(all->ranges.size(), 3);
    QCOMPARE(all->ranges[2]->text, QStringLiteral("-0.1V ~ +0.1V"));
    // The all-channels entry takes the first sensor record from the list given to the constructor.
    QCOMPARE(all->sensor, sensorRecords.first());

    QCOMPARE(source.channels()->size(), 2);
    const TDeviceChannel *second = source.channels()->at(1);
    QCOMPARE(second->number, 2);
    QCOMPARE(second->ranges.first()->text, QStringLiteral("-10V ~ +10V"));
    // The channel's own calibration: K from its header entry, B 0 (the
    // zero offset stays with the entry).
    QCOMPARE(source.channels()->at(0)->ranges.first()->first.k, 1.0);
    QCOMPARE(second->ranges.first()->first.k, 1.125);
    QCOMPARE(second->ranges.first()->first.b, 0.0);
    // The setting points at its channel's own first range, the same object, not a copy.
    QCOMPARE(source.channelSettings()->at(1)->range, second->ranges.first());
    // The name S2 and the unit mm/s come from the file's channel entry: the supplied list holds
    // only the table sensor.
    QCOMPARE(source.channelSettings()->at(1)->sensor->name, QStringLiteral("S2"));
    QCOMPARE(source.channelSettings()->at(1)->sensor->currentUnit(), QStringLiteral("mm/s"));
    QCOMPARE(source.providers()->size(), 2);
    QVERIFY(source.providers()->at(0)->ownerDialog());
    QVERIFY(source.channelDialog());
    QCOMPARE(source.channelDialog()->objectName(), QStringLiteral("channel"));
    // The dialog must have been made through the installed factory for this very FileBase.
    QCOMPARE(source.channelDialog()->property("source").value<void *>(), static_cast<void *>(&source));
    QVERIFY(source.factoryDialog());
    QCOMPARE(source.factoryDialog()->objectName(), QStringLiteral("factory"));
    QCOMPARE(source.coefficient(1), 1e-6);
    QCOMPARE(source.sampleFormat(), quint8(1));
    QCOMPARE(source.bytesPerSample(), quint8(3));
}

// A two-channel B2S file: rate code 0 expects 4 MHz and range code 0 the -10 V to +10 V range,
// with input type Fixed and trigger Inter. Start date and time stay invalid.
void TestFileBase::setUpFromTwoChannelB2s()
{
    B2sBytes b2s;
    b2s.rateCode = 0;
    b2s.rangeCode = 0;
    // Ten empty frames; the frame count alone sets the samples per channel.
    b2s.frames.resize(10);
    const QString file = path(QStringLiteral("two.B2S"));
    QVERIFY(RvdBytes::writeFile(file, b2s.build()));

    FileBase source(file, &sensorRecords);
    QCOMPARE(source.channels()->size(), 2);
    QCOMPARE(source.channels()->at(0)->name, QStringLiteral("CH1"));
    QCOMPARE(source.channels()->at(1)->name, QStringLiteral("CH2"));
    QCOMPARE(source.channels()->at(0)->ranges.first()->text, QStringLiteral("-10V ~ +10V"));
    QCOMPARE(source.channels()->at(0)->inputTypeNames.first(), QStringLiteral("Fixed"));
    QCOMPARE(source.currentWorkMode()->setting->rate->label, QStringLiteral("4000000.000Hz"));
    QCOMPARE(source.currentWorkMode()->setting->trigger->names[0], QStringLiteral("Inter"));
    QCOMPARE(source.providers()->size(), 2);
    QCOMPARE(source.deviceName(), QStringLiteral("HX-B2S01"));
    QVERIFY(!source.startDate().isValid());
    QVERIFY(!source.startTime().isValid());
    QCOMPARE(source.samplesPerChannel(), 10); // 60 bytes / 3 / 2
}

void TestFileBase::b2sSamplesThroughSource()
{
    // One channel, range code 1: 1.2 V per 8388607 counts, calibration
    // factor K 1.02 (entry 1 of the table), zero offset 100, sensor
    // sensitivity 0.5 V per unit. Frames carry consecutive samples.
    B2sBytes b2s;
    // secondChannel 0 makes a one-channel file, so each frame's two values are consecutive
    // samples: three frames give six samples.
    b2s.secondChannel = 0;
    b2s.rangeCode = 1;
    b2s.zero1 = 100;
    b2s.frames = { { 8388607, -8388608 }, { 100, 1100 }, { -1, 0 } };
    const QString file = path(QStringLiteral("one.b2s"));
    QVERIFY(RvdBytes::writeFile(file, b2s.build()));

    FileBase source(file, &sensorRecords);
    QCOMPARE(source.samplesPerChannel(), 6);
    QCOMPARE(readLikeAcquisition(source), 0);
    // Each value is (count - zero1) x factor, so count 1100 gives 1000 x factor and count 100
    // gives 0.
    const double factor = 1.2 / 8388607.0 * 1.02 / 0.5;
    const qint32 counts[] = { 8388607, -8388608, 100, 1100, -1, 0 };
    const dataSeries *series = firstSeries(source, 0);
    QCOMPARE(series->count(), 6);
    for (int s = 0; s < 6; ++s)
        QVERIFY(std::fabs(series->yValues()[s] - (counts[s] - 100) * factor) < 1e-12);
}

void TestFileBase::twoChannelB2sSamplesThroughSource()
{
    // Each frame holds one sample of each channel; the channels differ in
    // zero offset, sensitivity and calibration factor K (entries 0 and 2 of
    // the table: 1.01 and 1.03). Range code 0: 12 V per 8388607 counts.
    B2sBytes b2s;
    b2s.zero1 = -7;
    b2s.zero2 = 300;
    b2s.frames = { { 8388607, -8388608 }, { -7, 300 }, { 1000, -1000 } };
    const QString file = path(QStringLiteral("pair.b2s"));
    QVERIFY(RvdBytes::writeFile(file, b2s.build()));

    FileBase source(file, &sensorRecords);
    QCOMPARE(readLikeAcquisition(source), 0);
    const double volts = 12.0 / 8388607.0;
    // Value = (count - zero) x volts x K / sensitivity, with sensitivity 0.5 for channel 1 and
    // 0.25 for channel 2. The middle frame holds each channel's own zero and so expects 0.
    const double expected[2][3] = { { (8388607 + 7) * volts * 1.01 / 0.5, 0.0, 1007 * volts * 1.01 / 0.5 },
        { (-8388608 - 300) * volts * 1.03 / 0.25, 0.0, -1300 * volts * 1.03 / 0.25 } };
    for (int c = 0; c < 2; ++c) {
        const dataSeries *series = firstSeries(source, c);
        QCOMPARE(series->count(), 3);
        for (int s = 0; s < 3; ++s)
            QVERIFY(std::fabs(series->yValues()[s] - expected[c][s]) < 1e-9);
    }
}

void TestFileBase::wavSamplesThroughSource()
{
    WavBytes wav;
    wav.channels = 2;
    // Each block's first two values are one sample of channel 1 and of channel 2. The 7s after
    // them in the second block must not appear as sample 2, which the test expects to stay zero.
    wav.blocks = { { { 8388607, -8388608, 0, 0, 0, 0, 0, 0 } }, { { -4194304, 1, 7, 7, 7, 7, 7, 7 } } };
    const QString file = path(QStringLiteral("two.wav"));
    QVERIFY(RvdBytes::writeFile(file, wav.build()));

    FileBase source(file, &sensorRecords);
    QCOMPARE(source.deviceName(), QStringLiteral("SN TEST"));
    QCOMPARE(source.channels()->size(), 2);
    QCOMPARE(source.channels()->at(1)->name, QStringLiteral("CH2"));
    QCOMPARE(source.currentWorkMode()->setting->rate->label, QStringLiteral("100000.000Hz"));
    QCOMPARE(readLikeAcquisition(source), 0);
    // 256 sample bytes hold two blocks; the source expects 256 / 4 / 2 = 32
    // samples per channel, and the samples without a block stay zero.
    const double volts = 10.0 / 8388607.0;
    const dataSeries *first = firstSeries(source, 0);
    const dataSeries *second = firstSeries(source, 1);
    QCOMPARE(first->count(), 32);
    QCOMPARE(first->yValues()[0], 8388607 * volts);
    QCOMPARE(second->yValues()[0], -8388608 * volts);
    QCOMPARE(first->yValues()[1], -4194304 * volts);
    QCOMPARE(second->yValues()[1], 1 * volts);
    QCOMPARE(first->yValues()[2], 0.0);
    QCOMPARE(first->yValues()[31], 0.0);
}

// Four refusals: a missing file, an unknown extension, a B2S of 3071 zero bytes and a WAV
// declaring zero channels. Each still yields a source with one work mode and no channels,
// providers or samples, and every reading step fails without stopping the test.
void TestFileBase::unreadableFileGivesSourceWithoutChannels()
{
    const QStringList files = { path(QStringLiteral("missing.rvd")), path(QStringLiteral("notes.dat")),
        path(QStringLiteral("short.b2s")), path(QStringLiteral("zero.wav")) };
    QVERIFY(RvdBytes::writeFile(files[2], QByteArray(3071, '\0')));
    WavBytes zeroChannels;
    zeroChannels.channels = 0;
    zeroChannels.blocks.resize(4);
    QVERIFY(RvdBytes::writeFile(files[3], zeroChannels.build()));
    // Each refusal keeps its reason for the user.
    const FileStatus::Kind reasons[] = { FileStatus::Kind::CannotOpen, FileStatus::Kind::UnknownKind,
        FileStatus::Kind::Damaged, FileStatus::Kind::NotRecognised };
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        FileBase source(file, &sensorRecords);
        QCOMPARE(source.fileTool().status().kind(), reasons[i]);
        QVERIFY(!source.fileTool().status().message().isEmpty());
        QVERIFY2(source.channels()->isEmpty(), qPrintable(file));
        QVERIFY(source.providers()->isEmpty());
        QCOMPARE(source.workModes()->size(), 1);
        QCOMPARE(source.samplesPerChannel(), 0);
        // allocData's result is not checked here; only loadData's -1 and a negative convertData
        // are required.
        source.allocData();
        QCOMPARE(source.loadData(), -1);
        source.updateAxes();
        QCOMPARE(source.convertData() < 0, true);
    }
}

void TestFileBase::truncatedSamplesDecodeWhatLiesInside()
{
    // A 24-bit recording whose last group is cut: the header's samples per
    // channel promise more than the bytes hold.
    PackedSource written(24, 2, 1000.0, 8, { { 1.0, 1.0, 0, 1.0 }, { 1.0, 1.0, 0, 1.0 } });
    written.setCounts({ { 1, 2, 3, 4, 5, 6, 7, 8 }, { -1, -2, -3, -4, -5, -6, -7, -8 } });
    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(path(QStringLiteral("cut.rvd")));
    QCOMPARE(writer.save(), 0);
    QFile file(writer.saveFileName());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cutting 5 bytes leaves 43 sample bytes: 43 / 3 gives 14 whole values, 7 per channel, with
    // one byte left over.
    QVERIFY(file.resize(file.size() - 5));
    file.close();

    FileBase source(writer.saveFileName(), &sensorRecords);
    QCOMPARE(source.samplesPerChannel(), 7); // 43 bytes / 3 / 2
    QCOMPARE(readLikeAcquisition(source), 0);
    // Three whole groups of two frames (36 bytes), and the first frame of
    // the cut group, which lies whole inside the data: no sample of the
    // seven is left undecoded.
    const dataSeries *second = firstSeries(source, 1);
    for (int s = 0; s < 7; ++s)
        QCOMPARE(second->yValues()[s], double(-(s + 1)));
}

void TestFileBase::sensitivityZeroRefusesTheConversion()
{
    // The sensor's unit is shown, but a sensitivity of 0 gives no factor from
    // volts to it: the conversion is refused with its reason instead of
    // showing volts under the sensor's unit. Control: the same file with a
    // sensitivity converts.
    for (const double sensitivity : { 0.5, 0.0 }) {
        PackedSource written(24, 1, 1000.0, 4, { { 1e-3, 0.5, 0, 1.0 }, { 1e-3, sensitivity, 0, 1.0 } });
        written.setCounts({ { 1, 2, 3, 4 }, { 10, 20, 30, 40 } });
        FileTool writer;
        writer.setDevice(&written);
        writer.setSaveFileName(path(QStringLiteral("sensitivity.rvd")));
        QCOMPARE(writer.save(), 0);

        FileBase source(writer.saveFileName(), &sensorRecords);
        // Code 3 scales by the sensor, as in the device tests, so a sensitivity is needed for it.
        QCOMPARE(source.yUnit(), 3);
        const int result = readLikeAcquisition(source);
        if (sensitivity != 0.0) {
            QCOMPARE(result, 0);
            QVERIFY(source.fileTool().status().isOk());
            // Count 40 x 1e-3 / 0.5 = 0.08 in the sensor's unit.
            QCOMPARE(firstSeries(source, 1)->yValues()[3], 40 * 1e-3 / 0.5);
            continue;
        }
        QCOMPARE(result, -1);
        QCOMPARE(source.fileTool().status().kind(), FileStatus::Kind::CannotConvert);
        // The message names the channel by its 1-based number: index 1 is channel 2.
        QVERIFY2(source.fileTool().status().message().contains(QStringLiteral("channel 2")),
            qPrintable(source.fileTool().status().message()));
        // On refusal the series stays empty rather than holding unscaled values.
        QCOMPARE(firstSeries(source, 1)->count(), 0); // no unscaled values under the sensor's unit
    }
}

// Expected texts: 2.5 s stays in seconds, 120 s becomes whole minutes, and short spans use one
// decimal with an exponent. For example, 0.25 s gives 2.5e+02ms and 0.004096 s gives 4.1e+03us. A
// negative duration keeps its sign.
void TestFileBase::durationText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5 s") << 2.5 << "2.5s";
    QTest::newRow("120 s") << 120.0 << "2min";
    QTest::newRow("0.25 s") << 0.25 << "2.5e+02ms";
    QTest::newRow("4096 at 1 MHz") << 0.004096 << "4.1e+03us";
    QTest::newRow("negative 2.5 s") << -2.5 << "-2.5s";
}

// durationText is static, so no source or file is needed.
void TestFileBase::durationText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(FileBase::durationText(seconds), text);
}
