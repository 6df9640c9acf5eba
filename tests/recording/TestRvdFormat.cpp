// The .rvd file: the writer's bytes against the format's layout, the header
// reader, the identification rule and the refusal of damaged files.
#include "TestRvdFormat.h"

#include "B2sBytes.h"
#include "B2sFormat.h"
#include "DataProThread.h"
#include "FileTool.h"
#include "LoadedRecordPart.h"
#include "RvdBytes.h"
#include "RvdFormat.h"
#include "RvdHeaderWriter.h"
#include "SyntheticSource.h"
#include "WavBytes.h"
#include "WavFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Registers FileStatus::Kind with the meta-type system so it can be a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(FileStatus::Kind)

namespace {

// Channel i is named CH(i+1), with coefficient 1e-6 × (i + 1), sensitivity 0.028 and zero offset
// -7 × i. For example, CH3 has offset -14 and CH8 has coefficient 8e-6, the values checked later.
QVector<SyntheticSource::Channel> channels(int n)
{
    QVector<SyntheticSource::Channel> list;
    for (int i = 0; i < n; ++i) {
        SyntheticSource::Channel c;
        c.name = QStringLiteral("CH%1").arg(i + 1);
        c.coefficient = 1e-6 * (i + 1);
        c.sensitivity = 0.028;
        c.zeroOffset = -7 * i;
        list.append(c);
    }
    return list;
}

// An empty array when the file cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint32 int32At(const QByteArray &b, int at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
// The eight bytes are read as a little-endian integer and their bit pattern is copied into a
// double, so the stored value is rebuilt whatever the host's byte order.
double doubleAt(const QByteArray &b, int at)
{
    quint64 bits = qFromLittleEndian<quint64>(b.constData() + at);
    double v;
    memcpy(&v, &bits, 8);
    return v;
}
// True when every byte in [from, from + count) is zero; a count of 0 gives true.
bool allZero(const QByteArray &b, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        if (b.at(i) != 0)
            return false;
    return true;
}

} // namespace

void TestRvdFormat::writerLaysOutEightChannels()
{
    SyntheticSource source(QStringLiteral("Hestra12"), 1000.0, 16, channels(8));
    QVector<double> ramp(16);
    for (int i = 0; i < 16; ++i)
        ramp[i] = i * 0.01;
    // Only channel 0 gets the ramp of 0.00 to 0.15; the other channels keep the source's own
    // values.
    source.setValues(0, ramp);
    const QString path = dir.filePath(QStringLiteral("eight.rvd"));
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    QCOMPARE(tool.save(), 0);

    const QByteArray b = readAll(path);
    // The header grows by 212 bytes per channel: a 100-byte channel entry, a 100-byte sensor entry
    // and 12 bytes of calibration. So eight channels put the samples at 762 + 1696 = 2458.
    QCOMPARE(int32At(b, 183), 2458); // 762 + 212 * 8
    // After the header come 8 channels × 16 samples × 4 bytes = 512 bytes of samples.
    QCOMPARE(b.size(), 2458 + 8 * 16 * 4);
    QCOMPARE(b.left(7), QByteArray("\x67\x64\xA9\x4C\x41\x16\x03", 7));
    QCOMPARE(b.mid(7, 5), QByteArray("V1.0\0", 5));
    QCOMPARE(b.mid(12, 17), QByteArray("2024031514050912\0", 17)); // 15 March 2024, 14:05:09.123
    // Section table: offsets and lengths of the layout.
    const qint32 expected[] = { 256, 64, 356, 806, 1262, 800, 2162, 100, 2262, 196, 0, 0 };
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int32At(b, 135 + 4 * i), expected[i]);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData() + 31), 4), QStringLiteral("测试工程"));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData() + 83), 4), QStringLiteral("测试数据"));
    QCOMPARE(QByteArray(b.constData() + 256, 8), QByteArray("Hestra12"));
    QCOMPARE(doubleAt(b, 256 + 32), 7.2); // battery of the base source
    QCOMPARE(doubleAt(b, 256 + 40), 6.8); // power-off voltage
    QCOMPARE(qFromLittleEndian<qint16>(b.constData() + 356), qint16(8));
    QCOMPARE(int32At(b, 358), 32);
    // Channel entry 2: name, number, enabled flag, zero offset.
    const int entry = 362 + 200;
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData() + entry), 3), QStringLiteral("CH3"));
    QCOMPARE(int(b.at(entry + 22)), 3);
    QCOMPARE(int(b.at(entry + 23)), 1);
    QCOMPARE(int32At(b, entry + 48), -14);
    QCOMPARE(doubleAt(b, 1262 + 44), 0.028); // sensitivity of sensor entry 0
    QCOMPARE(doubleAt(b, 2162 + 32), 1000.0); // rate
    QCOMPARE(int32At(b, 2162 + 20), 16); // samples per channel
    QCOMPARE(int(b.at(2262)), 5); // 32-bit format code
    // Coefficients are 8 bytes apart from 7 bytes into the calibration block, so entry 7 lies at
    // 2262 + 7 + 56 and holds 1e-6 × 8.
    QCOMPARE(doubleAt(b, 2262 + 7 + 8 * 7), 8e-6); // coefficient of entry 7
    // Reserved bytes are zero.
    QVERIFY(allZero(b, 187, 69));
    QVERIFY(allZero(b, 320, 36));
    QVERIFY(allZero(b, 2162 + 41, 59));
    QVERIFY(allZero(b, 2262 + 7 + 12 * 8, 100 - 7));
    // Byte 53 onward, to the end of the first 100-byte channel entry, is reserved.
    QVERIFY(allZero(b, 362 + 53, 47));
    // The samples follow unchanged.
    QCOMPARE(b.mid(2458), QByteArray(source.data(), source.dataSize()));
}

void TestRvdFormat::writerSkipsSwitchedOffChannels()
{
    auto list = channels(3);
    // With the second of three channels off, only two entries are stored, but they keep their
    // original numbers 1 and 3, and the header shrinks to 762 + 212 × 2 = 1186 bytes.
    list[1].on = false;
    SyntheticSource source(QStringLiteral("Hestra12"), 1000.0, 4, list);
    const QString path = dir.filePath(QStringLiteral("gap.rvd"));
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    QCOMPARE(tool.save(), 0);
    const QByteArray b = readAll(path);
    QCOMPARE(qFromLittleEndian<qint16>(b.constData() + 356), qint16(2));
    QCOMPARE(int(b.at(362 + 22)), 1);
    QCOMPARE(int(b.at(362 + 100 + 22)), 3);
    QCOMPARE(int32At(b, 183), 762 + 212 * 2);
}

void TestRvdFormat::writerDerivesLengthsFromChoices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("samples");
    // A kind 0 length of 100000 at 1 MHz gives 100000 samples. A kind 1 length of 4096.5 points
    // must give 4097. Any other kind gives 1 sample.
    QTest::newRow("100 ms at 1 MHz") << 0 << 100000.0 << 1e6 << 100000;
    QTest::newRow("4096.5 points") << 1 << 4096.5 << 1e6 << 4097;
    QTest::newRow("unknown kind") << 7 << 5.0 << 1e6 << 1;
}

void TestRvdFormat::writerDerivesLengthsFromChoices()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(int, samples);
    SyntheticSource source(QStringLiteral("D"), rate, 4, channels(1));
    source.currentWorkMode()->setting->length->kind = kind;
    source.currentWorkMode()->setting->length->value = value;
    const QByteArray header = RvdHeaderWriter::buildHeader(source);
    // For one channel the acquisition block starts at 362 + 4 × 100 = 762, which is 562 + 200. Its
    // samples-per-channel field lies 20 bytes in, as at 2162 + 20 for eight channels.
    QCOMPARE(int32At(header, 562 + 200 + 20), samples);
}

void TestRvdFormat::writerWithoutSamplesLeavesNoFile()
{
    SyntheticSource source(QStringLiteral("Empty"), 1000.0, 0, channels(2));
    const QString path = dir.filePath(QStringLiteral("empty.rvd"));
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    // A source with zero samples makes save() fail.
    QCOMPARE(tool.save(), -1);
    // A header without its samples would be a torn recording.
    QVERIFY(!QFileInfo::exists(path));
}

void TestRvdFormat::writerRefusesMissingPathOrSource()
{
    // Each of the three tools lacks one thing: a source, a save path, or an existing folder. Each
    // attempt must return -1.
    FileTool noSource;
    noSource.setSaveFileName(dir.filePath(QStringLiteral("x.rvd")));
    QCOMPARE(noSource.writeRvd(), -1);
    SyntheticSource source(QStringLiteral("D"), 1000.0, 4, channels(1));
    FileTool noPath;
    noPath.setDevice(&source);
    QCOMPARE(noPath.writeRvd(), -1);
    FileTool badFolder;
    badFolder.setDevice(&source);
    badFolder.setSaveFileName(dir.filePath(QStringLiteral("missing/folder/x.rvd")));
    QCOMPARE(badFolder.save(), -1);
}

void TestRvdFormat::headerReaderReadsWhatTheWriterWrote()
{
    SyntheticSource source(QStringLiteral("Hestra16"), 51200.0, 32, channels(4));
    source.setPreTriggerMicroseconds(2500.0);
    const QString path = dir.filePath(QStringLiteral("round.rvd"));
    FileTool writer;
    writer.setDevice(&source);
    writer.setSaveFileName(path);
    QCOMPARE(writer.save(), 0);

    FileTool reader;
    reader.setFileName(path);
    QCOMPARE(reader.readHeader(), 0);
    const RecordHeader &h = reader.header();
    // The samples start after 762 + 212 × 4 = 1610 header bytes and take 4 channels × 32 samples ×
    // 4 bytes = 512 bytes.
    QCOMPARE(reader.dataOffset(), 762 + 212 * 4);
    QCOMPARE(reader.dataSize(), 4 * 32 * 4);
    QCOMPARE(int(h.channelCount), 4);
    QCOMPARE(h.deviceName(), QStringLiteral("Hestra16"));
    QCOMPARE(h.firmwareVersion(), QStringLiteral("2.10"));
    QCOMPARE(h.channelName(3), QStringLiteral("CH4"));
    QCOMPARE(h.zeroOffset(2), -14);
    QCOMPARE(h.sensitivity(1), 0.028);
    QCOMPARE(h.sensorUnit(0), QStringLiteral("cm/s"));
    QCOMPARE(h.coefficients[3], 4e-6);
    QCOMPARE(h.sampleRate(), 51200.0);
    QCOMPARE(h.preTriggerUs(), 2500.0);
    QCOMPARE(h.samplesPerChannel(), 32);
    QCOMPARE(h.dateTimeText(), QStringLiteral("2024031514050912"));
    QCOMPARE(int(h.sampleFormat()), 5);
    QCOMPARE(h.interleave(), 1);
}

void TestRvdFormat::identification_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("accepted");
    // The rows accept the first two bytes in any letter case of gd, and the version V1.0 or v1.0
    // but not V1.1.
    QTest::newRow("gd") << QByteArray("gd") << QByteArray("V1.0") << true;
    QTest::newRow("GD") << QByteArray("GD") << QByteArray("V1.0") << true;
    QTest::newRow("Gd") << QByteArray("Gd") << QByteArray("V1.0") << true;
    QTest::newRow("gx") << QByteArray("gx") << QByteArray("V1.0") << false;
    QTest::newRow("lower version") << QByteArray("gd") << QByteArray("v1.0") << true;
    QTest::newRow("V1.1") << QByteArray("gd") << QByteArray("V1.1") << false;
}

void TestRvdFormat::identification()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, version);
    QFETCH(bool, accepted);
    RvdBytes layout;
    layout.channels = { { QStringLiteral("A"), 1.0, 0, 1.0, 1.0 } };
    layout.counts = { { 1, 2, 3, 4 } };
    layout.version = version;
    QByteArray bytes = layout.build();
    // The builder writes its own first two bytes, which are then overwritten with the row's.
    bytes[0] = first[0];
    bytes[1] = first[1];
    const QString path = dir.filePath(QStringLiteral("ident.rvd"));
    QVERIFY(RvdBytes::writeFile(path, bytes));
    LoadedRecordPart part;
    // The main road and the record-file tool must agree on which files they accept.
    QCOMPARE(DataProThread::loadInto(path, 0, 1.0, part), accepted);
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader() == 0, accepted);
    // The head is taken over before the check, whatever it holds.
    QCOMPARE(tool.header().head[0], static_cast<unsigned char>(first[0]));
}

void TestRvdFormat::damagedFilesAreRefused_data()
{
    // Each row names the reason the main road gives and the kind of refusal
    // the record-file tool keeps (Ok where only the main road's checks of
    // rate, calibration and samples refuse the file), so a builder mistake or
    // a refusal for another reason fails the row.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the file loads
    QTest::addColumn<FileStatus::Kind>("toolKind");
    RvdBytes layout;
    layout.channels = { { QStringLiteral("X1"), 1.0, 0, 1.0, 1.0 }, { QStringLiteral("N1"), 1.0, 0, 1.0, 1.0 } };
    layout.counts = { QVector<qint32>(64, 5), QVector<qint32>(64, -5) };
    const QByteArray good = layout.build();
    // The channel count the RvdBytes offset helpers need to find the blocks of this two-channel
    // file.
    const int n = 2;
    // Each damaged row gets its own copy of good with one change, so good stays intact for the
    // rows after it.
    auto with = [&](auto change) {
        QByteArray b = good;
        change(b);
        return b;
    };
    const QString damaged = QString::fromUtf8("文件头已损坏");
    const QString rate = QString::fromUtf8("采样率不可用");
    const QString noSamples = QString::fromUtf8("没有采样数据");
    using K = FileStatus::Kind;

    QTest::newRow("control: the unmodified file") << good << QString() << K::Ok;
    // 200 bytes are fewer than the 256 that the fixed part of the header takes.
    QTest::newRow("shorter than 256 bytes") << good.left(200) << damaged << K::Damaged;
    // The header length field is four bytes at 183, so any value below 187 ends the header before
    // its own length field ends.
    QTest::newRow("header length below 187")
        << with([](QByteArray &b) { RvdBytes::putInt32(b, 183, 100); }) << damaged << K::Damaged;
    QTest::newRow("header length beyond the file")
        << with([](QByteArray &b) { RvdBytes::putInt32(b, 183, 1 << 30); }) << damaged << K::Damaged;
    QTest::newRow("negative header length")
        << with([](QByteArray &b) { RvdBytes::putInt32(b, 183, -5); }) << damaged << K::Damaged;
    // Byte 135 holds the first section-table value, which is the device block's offset.
    QTest::newRow("device block outside the header")
        << with([](QByteArray &b) { RvdBytes::putUInt32(b, 135, 0xFFFFFFF0u); }) << damaged << K::Damaged;
    // 151 = 135 + 16 is the fifth section-table value, the sensor table's offset (1262 in the
    // eight-channel file). Putting it 10 bytes before the header's end leaves no room for the
    // table.
    QTest::newRow("sensor table outside the header")
        << with([&](QByteArray &b) { RvdBytes::putUInt32(b, 151, quint32(RvdBytes::headerLength(n) - 10)); }) << damaged
        << K::Damaged;
    // 167 = 135 + 32 is the ninth section-table value, the calibration block's offset, here placed
    // 3 bytes before the header's end.
    QTest::newRow("calibration block outside the header")
        << with([&](QByteArray &b) { RvdBytes::putUInt32(b, 167, quint32(RvdBytes::headerLength(n) - 3)); }) << damaged
        << K::Damaged;
    // The channel count is the 16-bit value at 356. Both bytes 0 give 0, and both 0xFF give -1.
    QTest::newRow("channel count 0") << with([](QByteArray &b) {
        b[356] = 0;
        b[357] = 0;
    }) << damaged << K::Damaged;
    QTest::newRow("negative channel count") << with([](QByteArray &b) {
        b[356] = char(0xFF);
        b[357] = char(0xFF);
    }) << damaged << K::Damaged;
    // The record-file tool holds 256 channel entries; the main road 20.
    QTest::newRow("21 channels") << with([](QByteArray &b) { b[356] = 21; }) << damaged << K::Damaged;
    // The rate is the double 32 bytes into the acquisition block. The record-file tool's header
    // reader does not check it, so that tool reports Ok.
    QTest::newRow("rate 0") << with([&](QByteArray &b) {
        RvdBytes::putDouble(b, RvdBytes::acquisitionOffset(n) + 32, 0.0);
    }) << rate << K::Ok;
    QTest::newRow("negative rate") << with([&](QByteArray &b) {
        RvdBytes::putDouble(b, RvdBytes::acquisitionOffset(n) + 32, -8.0);
    }) << rate << K::Ok;
    QTest::newRow("rate not a number") << with([&](QByteArray &b) {
        RvdBytes::putDouble(b, RvdBytes::acquisitionOffset(n) + 32, qQNaN());
    }) << rate << K::Ok;
    // The sensitivity of the first sensor entry lies 44 bytes into the sensor table.
    QTest::newRow("sensitivity 0") << with(
        [&](QByteArray &b) { RvdBytes::putDouble(b, RvdBytes::sensorTableOffset(n) + 44, 0.0); })
                                   << QString::fromUtf8("通道 1 没有可用的标定") << K::Ok;
    // The first channel's coefficient, 7 bytes into the calibration block, becomes 1e307.
    QTest::newRow("samples overflow the double range")
        << with([&](QByteArray &b) { RvdBytes::putDouble(b, RvdBytes::calibrationOffset(n) + 7, 1e307); })
        << QString::fromUtf8("通道 1 的数值超出任何物理范围") << K::Ok;
    // The header with no sample bytes after it.
    QTest::newRow("no samples") << good.left(RvdBytes::headerLength(n)) << noSamples << K::Ok;
    // Seven sample bytes are less than one frame of two 4-byte samples.
    QTest::newRow("less than one frame") << good.left(RvdBytes::headerLength(n) + 7) << noSamples << K::Ok;
    QTest::newRow("not an .rvd file") << with([](QByteArray &b) { b[0] = 'x'; })
                                      << QString::fromUtf8("不是 .rvd 记录文件") << K::NotRecognised;
}

void TestRvdFormat::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(FileStatus::Kind, toolKind);
    const QString path = dir.filePath(QStringLiteral("damaged.rvd"));
    QVERIFY(RvdBytes::writeFile(path, bytes));
    LoadedRecordPart part;
    TranslatableText reasonText;
    // The main road must succeed exactly on the rows that name no reason.
    QCOMPARE(DataProThread::loadInto(path, 0, 1.0, part, &reasonText), reason.isEmpty());
    const QString error = reasonText.text();
    if (reason.isEmpty())
        QVERIFY2(error.isEmpty(), qPrintable(error));
    else
        QVERIFY2(error.contains(reason), qPrintable(error));

    FileTool tool;
    tool.setFileName(path);
    // The tool's header reader returns 0 only for the kind Ok, and it leaves a message in every
    // other case.
    QCOMPARE(tool.readHeader() == 0, toolKind == FileStatus::Kind::Ok);
    QCOMPARE(tool.status().kind(), toolKind);
    QCOMPARE(tool.status().message().isEmpty(), toolKind == FileStatus::Kind::Ok);
}

void TestRvdFormat::samplesBeyondTwoGiBAreRefusedWithTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("headerBytes");
    RvdBytes rvd;
    rvd.channels = { { QStringLiteral("X1"), 1.0, 0, 1.0, 1.0 } };
    const int rvdHeader = RvdBytes::headerLength(1);
    // Each row holds only the header bytes; the file is later grown to its sample size.
    QTest::newRow("rvd") << "big.rvd" << rvd.build().left(rvdHeader) << rvdHeader;
    QTest::newRow("b2s") << "big.b2s" << B2sBytes().build().left(B2sFormat::kHeaderBytes) << B2sFormat::kHeaderBytes;
    QTest::newRow("wav") << "big.wav" << WavBytes().build().left(WavFormat::kHeaderBytes) << WavFormat::kHeaderBytes;
}

// The files are sparse: their samples cost no disk and are never read.
void TestRvdFormat::samplesBeyondTwoGiBAreRefusedWithTheLimit()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(int, headerBytes);
    QCOMPARE(head.size(), headerBytes);
    const QString path = dir.filePath(name);
    // 2^31 - 1 bytes, the largest sample size that is still read.
    const qint64 limit = 2147483647; // 2 GiB less one byte
    QVERIFY(RvdBytes::writeFile(path, head));

    // At the limit the header is read.
    QVERIFY(QFile::resize(path, headerBytes + limit));
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader(), 0);
    QCOMPARE(qint64(tool.dataSize()), limit);

    // One byte past the limit makes the header reader refuse the file as damaged, with a message
    // giving both sizes.
    QVERIFY(QFile::resize(path, headerBytes + limit + 1));
    const QString said = QString::fromUtf8(
        "记录文件过大：其采样数据有 2147483648 字节，而 Brantel 最多读取 2147483647 字节（2 GiB）的采样数据");
    QCOMPARE(tool.readHeader(), -1);
    QCOMPARE(tool.status().kind(), FileStatus::Kind::Damaged);
    QCOMPARE(tool.status().message(), said);
    if (name.endsWith(QLatin1String(".rvd"))) {
        LoadedRecordPart part;
        TranslatableText error;
        QVERIFY(!DataProThread::loadInto(path, 0, 1.0, part, &error));
        QCOMPARE(error.text(), said);
    }
    // The multi-gigabyte file is removed so it does not stay in the temporary folder.
    QVERIFY(QFile::remove(path));
}

void TestRvdFormat::suffixChoosesTheKind_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("readHeader");
    // The suffix is the text after the last dot of the last path component, upper-cased. A
    // backslash separates folders too, so in C:\data.v\record the dot in data.v is not taken.
    QTest::newRow("record.rvd") << "d/record.rvd"
                                << "RVD" << -1;
    QTest::newRow("RECORD.RVD") << "d/RECORD.RVD"
                                << "RVD" << -1;
    QTest::newRow("a.b.rvd") << "d.x/a.b.rvd"
                             << "RVD" << -1;
    // A missing .rvd file fails in its reader (-1), an unknown suffix has no reader (-2), and a
    // text export has nothing to read (0).
    QTest::newRow("no dot") << "d.x/record"
                            << "RECORD" << -2;
    QTest::newRow("backslash") << "C:\\data.v\\record"
                               << "RECORD" << -2;
    QTest::newRow("text") << "out.txt"
                          << "TXT" << 0;
}

void TestRvdFormat::suffixChoosesTheKind()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QFETCH(int, readHeader);
    QCOMPARE(FileTool::suffix(path), suffix);
    FileTool tool;
    tool.setFileName(dir.filePath(path)); // none of these files exist
    QCOMPARE(tool.readHeader(), readHeader);
}

void TestRvdFormat::eachKindAnswersEachOperation_data()
{
    // A tool without a source, a file or export settings: every operation
    // shows which handler its kind has. -1: the kind's own reader, converter
    // or writer ran and failed; 0: nothing to do; -2: not handled.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readHeader");
    QTest::addColumn<int>("convertData");
    QTest::addColumn<int>("save");
    QTest::newRow("B2S: never written") << "r.b2s" << -1 << -1 << 0;
    QTest::newRow("rvd") << "r.rvd" << -1 << -1 << -1;
    QTest::newRow("text export: nothing to read") << "r.txt" << 0 << 0 << -1;
    QTest::newRow("WAV: never written") << "r.wav" << -1 << -1 << -2;
    QTest::newRow("unknown kind") << "r.dat" << -2 << -2 << -2;
}

void TestRvdFormat::eachKindAnswersEachOperation()
{
    QFETCH(QString, name);
    QFETCH(int, readHeader);
    QFETCH(int, convertData);
    QFETCH(int, save);
    // The folder kinds/ is never made, so each handler that runs fails on the path.
    const QString path = dir.filePath(QStringLiteral("kinds/") + name); // the folder does not exist
    FileTool tool;
    tool.setFileName(path);
    tool.setSaveFileName(path);
    QCOMPARE(tool.readHeader(), readHeader);
    QCOMPARE(tool.convertData(), convertData);
    QCOMPARE(tool.save(), save);
    // Only the operations with no handler leave the kind UnknownKind.
    QCOMPARE(tool.status().kind() == FileStatus::Kind::UnknownKind, save == -2);
    // None of the operations creates the file, not even the save that fails.
    QVERIFY(!QFileInfo::exists(path));
}
