#include "TestRecordingHeldWhole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cmath>

#include "DoubleToolButton.h"
#include "FileTool.h"
#include "IntegralDlg.h"
#include "MyMainWindow.h"
#include "MyQwtPlot.h"
#include "OncePass.h"
#include "PackedSource.h"
#include "PlotMatrix.h"
#include "RecordHeader.h"
#include "ReportChannelCurve.h"
#include "RoadsSupport.h"
#include "DataProviderAbstract.h"
#include "RvdBytes.h"
#include "TDeviceRecords.h"
#include "TRecordData.h"
#include "ToolBarDeviceCtrl.h"
#include "dataSeries.h"
#include "platform/DeviceFinder.h"
#include "ui_DoubleToolButton.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolbarFilenew.h"

#include <qwt_scale_div.h>

namespace {

const int kWatchdogMs = 30000;

// What the file itself holds, read off its bytes: whole frames of one
// sample per stored channel, at the width its calibration block names.
struct StoredFrames
{
    int frames = 0;
    int counted = 0;
    double rate = 0.0;
};

StoredFrames storedFrames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qint64 headerLength = le::readInt32(b + RecordHeader::kHeaderLengthField);
    const qint64 channelAt = le::readUInt32(b + RecordHeader::kChannelOffsetField);
    const qint64 acquisitionAt = le::readUInt32(b + RecordHeader::kAcquisitionOffsetField);
    const qint64 calibrationAt = le::readUInt32(b + RecordHeader::kCalibrationOffsetField);
    const int channels = le::readInt16(b + channelAt);
    const int width = b[calibrationAt] == 5 ? 4 : b[calibrationAt + 1];
    StoredFrames stored;
    stored.frames = int((bytes.size() - headerLength) / (channels * width));
    stored.counted = le::readInt32(b + acquisitionAt + 20);
    stored.rate = le::readDouble(b + acquisitionAt + 32);
    return stored;
}

// A recording of four channels of 4,096 samples at 8,192 Hz (500 ms) at a
// sample width, by our writer.
bool writeRecording(const QString &path, int bits)
{
    const qint32 zero = bits == 16 ? 32768 : 0;
    PackedSource source(bits, 1, 8192.0, 4096, QVector<PackedSource::Channel>(4, { 2e-6, 0.5, zero, 1.0 }));
    QVector<qint32> counts;
    for (int s = 0; s < 4096; ++s)
        counts << zero + qint32(std::lround(20000 * std::sin(2 * M_PI * 64.0 * s / 8192.0)));
    source.setCounts(QVector<QVector<qint32>>(4, counts));
    FileTool writer;
    writer.setDevice(&source);
    writer.setSaveFileName(path);
    return writer.save() == 0;
}

// The window's device search finds the simulated instrument of a kind.
class SimulatedKindFinder : public DeviceFinder
{
public:
    explicit SimulatedKindFinder(Kind kind)
        : kind(kind)
    {
    }
    void find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors) override
    {
        InstrumentDeviceFinder().find(found, sensors);
        if (kind == Kind::FourChannel)
            BlastNewTenvor::find(found, sensors);
    }

private:
    Kind kind;
};

} // namespace

void TestRecordingHeldWhole::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path());
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));
    newWindow();
}

void TestRecordingHeldWhole::cleanupTestCase()
{
    window.reset();
}

void TestRecordingHeldWhole::recordingIsHeldWhole_data()
{
    QTest::addColumn<int>("kind"); // a simulated instrument, or -1: our writer
    QTest::addColumn<int>("bits"); // our writer's sample width
    QTest::addColumn<int>("channelsOn"); // 0: all
    QTest::newRow("VX2-SIM") << int(Kind::TwoChannel) << 0 << 0;
    QTest::newRow("VX2-SIM, channel 1 alone") << int(Kind::TwoChannel) << 0 << 1;
    QTest::newRow("four-channel unit") << int(Kind::FourChannel) << 0 << 0;
    QTest::newRow("MCL-SIM, 8 channels") << int(Kind::LowSpeed) << 0 << 0;
    QTest::newRow("16-channel set") << int(Kind::UnitSet) << 0 << 0;
    QTest::newRow("CyUSB, 16 channels") << int(Kind::Cyusb) << 0 << 0;
    QTest::newRow("written, 16-bit") << -1 << 16 << 0;
    QTest::newRow("written, 24-bit") << -1 << 24 << 0;
    QTest::newRow("written, 32-bit") << -1 << 32 << 0;
}

void TestRecordingHeldWhole::recordingIsHeldWhole()
{
    QFETCH(int, kind);
    QFETCH(int, bits);
    QFETCH(int, channelsOn);
    const QString file = path(QStringLiteral("%1.rvd").arg(QTest::currentDataTag()).replace(QLatin1Char(','), QString()));
    if (kind < 0) {
        QVERIFY(writeRecording(file, bits));
    } else {
        SimulatedInstrumentKind bus { Kind(kind) };
        OncePass pass { Kind(kind) };
        QVERIFY(pass.chooseOnce());
        if (channelsOn > 0)
            for (int c = channelsOn; c < pass.run.selectedDevices().first()->channelSettings()->size(); ++c)
                pass.run.selectedDevices().first()->channelSettings()->at(c)->on = 0;
        const QString saved = pass.runToItsRecording(kWatchdogMs);
        QVERIFY(!saved.isEmpty());
        QVERIFY2(pass.failures.isEmpty(), qPrintable(pass.failures.join(QLatin1Char('\n'))));
        QFile::remove(file);
        QVERIFY(QFile::copy(saved, file));
    }
    const StoredFrames stored = storedFrames(file);
    QVERIFY(stored.frames >= stored.counted && stored.counted > 0);
    const double spanMs = stored.frames * 1000.0 / stored.rate;

    chooser.openAnswers << FileChooser::Choice { folder, file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, file);

    // The status line says nothing of a file cut short.
    const QString status = window->form()->statusBar->text();
    QVERIFY2(!status.contains(QString::fromUtf8("不完整")), qPrintable(status));

    // The plots run over every stored frame.
    MyQwtPlot *plot = window->wave()->plotMatrix()->plot(0, 0);
    QCOMPARE(int(plot->shownSeries(0)->size()), stored.frames);
    QVERIFY2(std::fabs(plot->axisScaleDiv(QwtPlot::xBottom).upperBound() - spanMs) < 1e-9 * spanMs,
        qPrintable(QString::number(plot->axisScaleDiv(QwtPlot::xBottom).upperBound())));

    // The text export has a row for each.
    const QString exported = work.filePath(QStringLiteral("export.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll().split('\n').size(), 5 + stored.frames + 1);
    text.close();
    QFile::remove(exported);

    // An analysis dialog takes them all, and so does the report's picture.
    IntegralDlg integral(&record());
    QCOMPARE(int(integral.curveX().size()), stored.frames);
    const SingleCurve curve = ReportChannelCurve::make(record(), 0);
    QCOMPARE(int(curve.x.size()), stored.frames);
    QVERIFY(std::fabs(curve.xMax - spanMs) < 1e-9 * spanMs);
}

// A one-channel file of an earlier writer stores no map entry for the
// second sample of its pairs, and the first one's cannot place it: the
// window refuses it and says why, and says it again in English.
void TestRecordingHeldWhole::unplacedSamplesAreRefusedInTheLanguageShown()
{
    RvdBytes bytes;
    bytes.sampleFormat = 1;
    bytes.bytesPerSample = 3;
    bytes.sampleBits = 24;
    bytes.interleave = 2;
    bytes.samplesPerChannel = 1000;
    RvdBytes::Channel channel;
    channel.name = QStringLiteral("CH1");
    channel.byteMap = QByteArray::fromHex("03000100");
    bytes.channels << channel;
    bytes.rawSamples = QByteArray(6000, '\x11');
    const QString file = path(QStringLiteral("pairs.rvd"));
    QVERIFY(RvdBytes::writeFile(file, bytes.build()));

    chooser.openAnswers << FileChooser::Choice { folder, file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    const QString chinese = window->form()->statusBar->text();
    QVERIFY2(chinese.contains(QString::fromUtf8("记录的字节映射缺少交错 2 所需的条目")), qPrintable(chinese));
    chooseLanguage(1);
    const QString english = window->form()->statusBar->text();
    QVERIFY2(english.contains(QStringLiteral("byte map lacks the entries its interleave of 2 needs")), qPrintable(english));
    chooseLanguage(0);
}

// The CyUSB instrument with channel 2 off at ±10 V and channel 3 at ±1 V:
// the recording it saves shows channel 3 at its own range through the
// window, in the loaded samples and in the text export, with the values the
// instrument's own conversion showed.
void TestRecordingHeldWhole::eachChannelKeepsItsRangeThroughTheWindow()
{
    SimulatedInstrumentKind bus { Kind::Cyusb };
    OncePass pass { Kind::Cyusb };
    QVERIFY(pass.chooseOnce());
    TDeviceAbstract *device = pass.run.selectedDevices().first();
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    const QVector<int> on { 0, 2 };
    const double maxima[] = { 10.0, 10.0, 1.0 };
    for (int c = 0; c < settings.size(); ++c)
        settings[c]->on = on.contains(c) ? 1 : 0;
    for (int c = 0; c < 3; ++c)
        for (TDeviceRange *range : device->channels()->at(c)->ranges)
            if (range->maximum == maxima[c])
                settings[c]->range = range;
    QCOMPARE(settings[2]->range->maximum, 1.0);
    const QString saved = pass.runToItsRecording(kWatchdogMs);
    QVERIFY(!saved.isEmpty());
    const QString file = path(QStringLiteral("cyusb-ranges.rvd"));
    QFile::remove(file);
    QVERIFY(QFile::copy(saved, file));
    QCOMPARE(device->convertData(), 0);
    const int held = device->samplesPerChannel();

    chooser.openAnswers << FileChooser::Choice { folder, file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, file);
    QCOMPARE(int(record().header.channelCount), 2);

    const QString exported = work.filePath(QStringLiteral("ranges.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = text.readAll().split('\n').mid(5);
    QVERIFY(rows.size() > held);

    // One unit factor turns what the instrument showed into what the window
    // shows, the same for both channels.
    const double *first = device->providers()->at(0)->seriesList()->first()->yValues();
    int widest = 0;
    for (int s = 1; s < held; ++s)
        if (std::fabs(first[s]) > std::fabs(first[widest]))
            widest = s;
    const double unit = record().samples[0][widest] / first[widest];
    QVERIFY(std::isfinite(unit) && unit > 0.0);
    for (int k = 0; k < on.size(); ++k) {
        const double *shown = device->providers()->at(on[k])->seriesList()->first()->yValues();
        for (int s = 0; s < held; ++s) {
            const double expected = unit * shown[s];
            const double loaded = record().samples[k][s];
            const double written = rows.at(s).simplified().split(' ').value(1 + k).toDouble();
            if (std::fabs(loaded - expected) > 1e-9 * std::fabs(expected) + 1e-12
                || std::fabs(written - expected) > 0.6e-6)
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 loaded, %4 exported, %5 shown by the instrument")
                                     .arg(on[k] + 1)
                                     .arg(s)
                                     .arg(loaded)
                                     .arg(written)
                                     .arg(expected)));
        }
    }
    text.close();
    QFile::remove(exported);
}

void TestRecordingHeldWhole::runResultReadsAsTheFileListReadsIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("on"); // channels, from 0
    QTest::newRow("VX2-SIM") << int(Kind::TwoChannel) << QVector<int> { 0, 1 };
    QTest::newRow("four-channel unit") << int(Kind::FourChannel) << QVector<int> { 0, 1, 2, 3 };
    QTest::newRow("MCL-SIM, channel 1 off") << int(Kind::LowSpeed) << QVector<int> { 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("CyUSB, channel 2 off") << int(Kind::Cyusb) << QVector<int> { 0, 2, 3 };
}

// With every channel of an instrument at a calibration of its own (K,
// zero offset, sensitivity), the curves the window shows right after an
// "Onece" pass are the values it shows when the user opens the same
// recording later, each vibration channel's sample by sample.
void TestRecordingHeldWhole::runResultReadsAsTheFileListReadsIt()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, on);
    SimulatedInstrumentKind bus { Kind(kind) };
    SimulatedKindFinder finder { Kind(kind) };
    InstalledSides searched { [&finder](BrantelPlatform::Sides &s) { s.deviceFinder = &finder; } };
    AcquisitionRun *run = window->acquisitionRun();
    // The window lets go of the instruments before their bus goes, and
    // starts the next test in volts, as it starts.
    struct Release
    {
        MyMainWindow *window;
        ~Release()
        {
            window->acquisitionRun()->stop();
            window->acquisitionRun()->setUnits(1, 2); // ms and V
            QVector<TDeviceAbstract *> none;
            window->acquisitionRun()->takeSearchResult(none);
            InstrumentPlatform::install(nullptr, nullptr);
            UsbPlatform::install(nullptr);
        }
    } release { window.get() };

    // The user searches and picks "Onece".
    window->deviceCtrlPage()->ui->deviceSearch->ui->btnUp->click();
    QCOMPARE(run->selectedDevices().size(), 1);
    TDeviceAbstract *device = run->selectedDevices().first();
    const int once = device->workModes()->indexOf(workModeOf(device, Acquisition::RunMode::Once));
    QVERIFY(pickChoice(*window, MyMainWindow::MenuWorkMode, once));
    QCOMPARE(device->currentWorkMode()->id, Acquisition::code(Acquisition::RunMode::Once));
    // Values in the sensors' units, as the file list shows them (the
    // window takes a unit choice only while something is on show).
    run->setUnits(1, 3);
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    for (int c = 0; c < settings.size(); ++c)
        settings[c]->on = on.contains(c) ? 1 : 0;
    QCOMPARE(giveEachChannelItsOwnCalibration(device, *window->sensorTable()).size(), settings.size());
    const QString runs = work.filePath(QStringLiteral("runs"));
    QVERIFY(QDir().mkpath(runs));
    run->setSavePath(runs);

    QObject guard;
    QStringList shownPaths;
    QObject::connect(run, &AcquisitionRun::shown, &guard,
        [&](int, const QStringList &paths, AcquisitionRun::Road) { shownPaths = paths; });
    window->deviceCtrlPage()->ui->btnStartStop->click();
    QVERIFY(QTest::qWaitFor([&] { return !shownPaths.isEmpty() && !run->isRunning(); }, kWatchdogMs));
    QCOMPARE(shownPaths.size(), 1);
    QCOMPARE(window->sourceProviders().size(), on.size());
    QVector<QVector<double>> onShow;
    for (DataProviderAbstract *provider : window->sourceProviders()) {
        const dataSeries *series = provider->seriesList()->first();
        onShow.append(QVector<double>(series->yValues(), series->yValues() + series->count()));
    }

    // The same recording, opened later.
    const QString saved = shownPaths.first();
    chooser.openAnswers << FileChooser::Choice { QFileInfo(saved).path(), saved };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, saved);
    QCOMPARE(int(record().header.channelCount), on.size());
    for (int k = 0; k < on.size(); ++k) {
        QCOMPARE(record().samplesPerChannel(), onShow[k].size());
        // The file list high-passes the sound channels (positions 3, 7)
        // for their levels; the run shows them as recorded.
        if (TRecordData::isSoundChannel(k))
            continue;
        for (int s = 0; s < onShow[k].size(); ++s) {
            const double opened = record().samples[k][s];
            if (std::fabs(opened - onShow[k][s]) > 1e-9 * std::fabs(opened) + 1e-12)
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 right after the pass, %4 opened later")
                                     .arg(on[k] + 1)
                                     .arg(s)
                                     .arg(onShow[k][s])
                                     .arg(opened)));
        }
    }
}
