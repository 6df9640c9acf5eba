// The widget-free parts of the file roads: the text export, "sound.wav",
// the characteristic-value rows, the instrument rows and the file list model.
#include "TestRoadFormats.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

#include "DeviceInfoRows.h"
#include "DirFileTableModel.h"
#include "EigenValueRows.h"
#include "PcmWav.h"
#include "RecordingTextExport.h"
#include "TRecordData.h"

namespace {
// Writes one little-endian UTF-16 code unit per character, two bytes each, and no terminator, so
// the text ends where the zeroed bytes left by header.clear() begin.
void putUtf16(unsigned char *field, const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian(quint16(text.at(i).unicode()), field + 2 * i);
}

// The double's bit pattern is copied into an integer through memcpy and written as eight
// little-endian bytes.
void putDouble(unsigned char *at, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

// A record as a read would leave it, built by hand: n channels of the given
// samples (channel-major), rate and pre-trigger time.
void fillRecord(TRecordData &record, const QVector<QVector<double>> &channels, double rate, double preTriggerUs)
{
    // Clearing first leaves every field not written below at zero.
    record.header.clear();
    record.header.channelCount = qint16(channels.size());
    const int samples = channels.isEmpty() ? 0 : channels.first().size();
    // Four bytes per sample per channel, so four channels of three samples give 48.
    record.dataBytes = channels.size() * samples * 4;
    record.decodedSamples = samples;
    // Copies exactly 16 characters at the date-time offset, with no terminator.
    std::memcpy(record.header.head + RecordHeader::kDateTimeOffset, "2024031514050912", 16);
    putDouble(record.header.acquisition + 24, preTriggerUs);
    putDouble(record.header.acquisition + 32, rate);
    for (int c = 0; c < channels.size(); ++c) {
        putUtf16(record.header.channels[c], QStringLiteral("CH%1").arg(c + 1));
        // Any earlier buffer for the channel is freed first; qMax keeps at least one element, so a
        // channel with no samples still gets an array.
        delete[] record.samples[c];
        record.samples[c] = new double[qMax(samples, 1)];
        for (int k = 0; k < samples; ++k)
            record.samples[c][k] = channels[c][k];
    }
}

// Pads by character count, not byte count: "时间(s)" is five characters, so thirteen spaces follow,
// and its UTF-8 form is longer than 18 bytes. Text already at or over the width gets no spaces.
QByteArray pad(const QString &text, int width)
{
    QByteArray bytes = text.toUtf8();
    return bytes + QByteArray(qMax(0, width - text.size()), ' ');
}

// Reads a little-endian 32-bit field at a byte offset of the built WAV bytes.
quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

// Reads a little-endian 16-bit field, which the sample checks cast to signed.
quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}
} // namespace

void TestRoadFormats::textExportOfFourChannels()
{
    TRecordData record;
    // The pre-trigger of 500000 µs and rate of 1000 match the expected time column, which starts
    // at 0.50000 s and steps by 0.001 s.
    fillRecord(record,
        { { 0.1234567, -2.5, 0.0 }, { 1.0, 2.0, 3.0 }, { -0.0000006, 10.25, 7.0 }, { 0.2, -0.2, 123.456789 } }, 1000.0,
        500000.0);
    // The two unit fields are set to differ, and the expected header still reads mm/s for channels
    // 1 to 3.
    record.loadedVelocityUnit = 1;
    record.velocityUnit = 0;

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(RecordingTextExport::write(out, record, QStringLiteral("a.rvd")));

    QByteArray expected;
    // Header lines end in CRLF and hold the file name, the 16 characters written by fillRecord,
    // the rate and the channel count.
    expected += QString::fromUtf8("文件名：a.rvd\r\n").toUtf8();
    expected += QString::fromUtf8("采集时间：2024031514050912\r\n").toUtf8();
    expected += QString::fromUtf8("采集速率：1000\r\n").toUtf8();
    expected += QString::fromUtf8("通道数：4\r\n").toUtf8();
    expected += pad(QString::fromUtf8("时间(s)"), 18) + pad(QString::fromUtf8("通道1(mm/s)"), 18)
        + pad(QString::fromUtf8("通道2(mm/s)"), 18) + pad(QString::fromUtf8("通道3(mm/s)"), 18)
        + pad(QString::fromUtf8("通道4(Pa)"), 18) + "\r\n";
    // Values are written with six decimals, rounded: 0.1234567 becomes 0.123457 and -0.0000006
    // becomes -0.000001.
    const char *const rows[3][5] = { { "0.50000", "0.123457", "1.000000", "-0.000001", "0.200000" },
        { "0.50100", "-2.500000", "2.000000", "10.250000", "-0.200000" },
        { "0.50200", "0.000000", "3.000000", "7.000000", "123.456789" } };
    for (const auto &row : rows) {
        // Data fields are padded to 20 characters, while the column titles above are padded to 18.
        for (const char *field : row)
            expected += pad(QLatin1String(field), 20);
        expected += "\r\n";
    }
    QCOMPARE(out.data(), expected);
}

void TestRoadFormats::textExportWithoutSamplesHasHeaderLinesOnly()
{
    TRecordData record;
    // Three channels with no samples; a rate of 999.6 is expected to print as 1000.
    fillRecord(record, { {}, {}, {} }, 999.6, 0.0);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(RecordingTextExport::write(out, record, QStringLiteral("empty.rvd")));
    const QList<QByteArray> lines = out.data().split('\n');
    QCOMPARE(lines.size(), 6); // five lines and the empty rest after the last LF
    QCOMPARE(lines.at(2), QString::fromUtf8("采集速率：1000\r").toUtf8());
    QVERIFY(lines.at(4).startsWith(pad(QString::fromUtf8("时间(s)"), 18)));
    QVERIFY(lines.at(5).isEmpty());
}

void TestRoadFormats::soundWavOfHundredSamples()
{
    QVector<double> values(100);
    for (int k = 0; k < values.size(); ++k)
        values[k] = (k % 2 ? 1.0 : -1.0) * (k + 1) / 100.0; // peak 1.0 at k = 99
    // The rate 1000.9 is expected in the header as 1000, and samples are scaled so the largest
    // magnitude maps to 32767.
    const QByteArray wav = PcmWav::fileBytes(PcmWav::scaledSamples(values.constData(), values.size()), 1000.9);
    // The 44-byte header plus 100 samples of two bytes each gives 244.
    QCOMPARE(wav.size(), 244);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its first eight bytes: 244 - 8 = 236.
    QCOMPARE(u32(wav, 4), 236u);
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(wav, 16), 16u);
    // Format 1 (PCM) and one channel.
    QCOMPARE(u16(wav, 20), quint16(1));
    QCOMPARE(u16(wav, 22), quint16(1));
    QCOMPARE(u32(wav, 24), 1000u);
    // Byte rate is 1000 samples per second times 2 bytes per sample; block align is 2 and there
    // are 16 bits per sample.
    QCOMPARE(u32(wav, 28), 2000u);
    QCOMPARE(u16(wav, 32), quint16(2));
    QCOMPARE(u16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(wav, 40), 200u);
    QCOMPARE(qint16(u16(wav, 44 + 2 * 99)), qint16(32767));
    QCOMPARE(qint16(u16(wav, 44 + 2 * 0)), qint16(-327)); // -0.01 * 32767, truncated
    QCOMPARE(qint16(u16(wav, 44 + 2 * 49)), qint16(16383)); // 0.5 * 32767
}

void TestRoadFormats::soundWavSamples_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<qint16>>("samples");
    // Peak magnitude 2 scales each value by 32767 / 2, truncated: 1.0 gives 16383 and 0.5 gives
    // 8191. All-zero input stays zero, and empty input gives the bare header.
    QTest::newRow("peak 2") << QVector<double> { -2.0, 1.0, 0.5 } << QVector<qint16> { -32767, 16383, 8191 };
    QTest::newRow("silence") << QVector<double> { 0.0, 0.0, 0.0 } << QVector<qint16> { 0, 0, 0 };
    QTest::newRow("empty") << QVector<double> {} << QVector<qint16> {};
}

void TestRoadFormats::soundWavSamples()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<qint16>, samples);
    const QByteArray wav = PcmWav::fileBytes(PcmWav::scaledSamples(values.constData(), values.size()), 1000.0);
    // The file and data-chunk sizes follow the sample count, leaving 44 bytes when there are no
    // samples.
    QCOMPARE(wav.size(), 44 + 2 * samples.size());
    QCOMPARE(u32(wav, 40), quint32(2 * samples.size()));
    for (int k = 0; k < samples.size(); ++k)
        QCOMPARE(qint16(u16(wav, 44 + 2 * k)), samples.at(k));
}

void TestRoadFormats::eigenValueLayouts_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("rowHeaders");
    // Channels that are not a multiple of four come first, then a row with an empty header, then
    // every fourth channel; with three channels the empty row is last.
    QTest::newRow("3") << 3 << QStringList { "CH1", "CH2", "CH3", "" };
    QTest::newRow("4") << 4 << QStringList { "CH1", "CH2", "CH3", "", "CH4" };
    QTest::newRow("6") << 6 << QStringList { "CH1", "CH2", "CH3", "CH5", "CH6", "", "CH4" };
    QTest::newRow("8") << 8 << QStringList { "CH1", "CH2", "CH3", "CH5", "CH6", "CH7", "", "CH4", "CH8" };
    QTest::newRow("12") << 12
                        << QStringList { "CH1", "CH2", "CH3", "CH5", "CH6", "CH7", "CH9", "CH10", "CH11", "", "CH4",
                               "CH8", "CH12" };
    // Builds the 20-channel expectation: the fifteen other channels, the empty row, then CH4, CH8
    // through CH20.
    QStringList twenty;
    for (int c = 1; c <= 20; ++c) {
        if (c % 4 != 0)
            twenty << QStringLiteral("CH%1").arg(c);
    }
    twenty << QString();
    for (int c = 4; c <= 20; c += 4)
        twenty << QStringLiteral("CH%1").arg(c);
    QTest::newRow("20") << 20 << twenty;
}

void TestRoadFormats::eigenValueLayouts()
{
    QFETCH(int, channels);
    QFETCH(QStringList, rowHeaders);
    TRecordData record;
    fillRecord(record, QVector<QVector<double>>(channels, QVector<double> { 0.0 }), 1000.0, 0.0);
    EigenValueRows rows;
    // A fresh set of rows is empty until take is called.
    QVERIFY(rows.isEmpty());
    rows.take(record);
    // One more row than channels, for the empty-headed row.
    QCOMPARE(rows.rowCount(), channels + 1);
    QStringList shown;
    for (int r = 0; r < rows.rowCount(); ++r)
        shown << rows.rowHeaderText(r);
    QCOMPARE(shown, rowHeaders);
}

void TestRoadFormats::eigenValueTexts()
{
    TRecordData record;
    fillRecord(record, QVector<QVector<double>>(4, QVector<double> { 0.0 }), 1000.0, 0.0);
    // Channel 1's peak, FFT frequency and half-wave frequency, which the grid shows with four
    // decimals, so 39.123456 becomes 39.1235.
    record.values[0].peak = 12.5;
    record.values[0].fftMainHz = 40.0;
    record.values[0].halfWaveHz = 39.123456;
    // Index 3 is the fourth channel, whose row 4 follows the empty-headed row 3 that carries the
    // sound column titles.
    record.soundValues[3].peakPa = 0.2;
    record.soundValues[3].maxDbA = 101.26;
    record.loadedVelocityUnit = 1;
    record.velocityUnit = 0; // the menu was reset by a language switch
    EigenValueRows rows;
    rows.take(record);
    QCOMPARE(rows.headerText(0), QString::fromUtf8("最大值(mm/s)"));
    QCOMPARE(rows.headerText(1), QString::fromUtf8("FFT主频(Hz)"));
    QCOMPARE(rows.headerText(2), QString::fromUtf8("半波主频(Hz)"));
    QCOMPARE(rows.cellText(0, 0), QStringLiteral("12.5000"));
    QCOMPARE(rows.cellText(0, 1), QStringLiteral("40.0000"));
    QCOMPARE(rows.cellText(0, 2), QStringLiteral("39.1235"));
    QCOMPARE(rows.cellText(3, 0), QString::fromUtf8("峰值声压(Pa)"));
    QCOMPARE(rows.cellText(3, 1), QStringLiteral(" "));
    QCOMPARE(rows.cellText(3, 2), QString::fromUtf8("最大声级(dBA)"));
    // Peak pressure gets three decimals and the level one, so 101.26 becomes 101.3; the middle
    // column holds a single space.
    QCOMPARE(rows.cellText(4, 0), QStringLiteral("0.200"));
    QCOMPARE(rows.cellText(4, 1), QStringLiteral(" "));
    QCOMPARE(rows.cellText(4, 2), QStringLiteral("101.3"));

    // The rows are a copy: a later change of the record does not show.
    record.values[0].peak = 99.0;
    QCOMPARE(rows.cellText(0, 0), QStringLiteral("12.5000"));
}

void TestRoadFormats::deviceInfoRows()
{
    TRecordData record;
    fillRecord(record, QVector<QVector<double>>(4, QVector<double> { 0.0 }), 20000.4, 0.0);
    // The device name starts at offset 0 of its field, the version at 22 and the second version
    // text at 27.
    std::memcpy(record.header.device, "HX-1234", 7);
    std::memcpy(record.header.device + 22, "V2.1", 4);
    std::memcpy(record.header.device + 27, "H3.0", 4);
    // Sensor 2's name at offset 0, its unit at 22 and its value as a double at 44.
    putUtf16(record.header.sensors[1], QStringLiteral("S-Y"));
    putUtf16(record.header.sensors[1] + 22, QStringLiteral("cm/s"));
    putDouble(record.header.sensors[1] + 44, 0.28);
    DeviceInfoRows rows;
    QCOMPARE(rows.rowCount(), 0);
    rows.take(record);
    // Four rows from the header (device, two versions, rate) and one per channel, so CH2 lands on
    // row 5.
    QCOMPARE(rows.rowCount(), 8);
    QCOMPARE(rows.cellText(0, 0), QString::fromUtf8("设备"));
    QCOMPARE(rows.cellText(0, 1), QStringLiteral("HX-1234"));
    QCOMPARE(rows.cellText(1, 1), QStringLiteral("V2.1"));
    QCOMPARE(rows.cellText(2, 1), QStringLiteral("H3.0"));
    QCOMPARE(rows.cellText(3, 0), QString::fromUtf8("采样速率"));
    // The rate 20000.4 is shown as a whole number with "Hz".
    QCOMPARE(rows.cellText(3, 1), QStringLiteral("20000Hz"));
    // A cell with nothing to show gives a null string, not an empty one.
    QVERIFY(rows.cellText(3, 2).isNull());
    QCOMPARE(rows.cellText(5, 0), QStringLiteral("CH2"));
    QCOMPARE(rows.cellText(5, 1), QStringLiteral("S-Y"));
    // The sensor value gets six decimals with the unit appended.
    QCOMPARE(rows.cellText(5, 2), QStringLiteral("0.280000cm/s"));

    // A device name that fills its whole field is cut at the field's end.
    std::memset(record.header.device, 'A', 27);
    rows.take(record);
    QCOMPARE(rows.cellText(0, 1), QString(22, QLatin1Char('A')));
}

void TestRoadFormats::fileListModel()
{
    QTemporaryDir dir;
    const QVector<QPair<QString, int>> files
        = { { "c.b2s", 1024 }, { "B.rvd", 2048 }, { "a.rvd", 1048576 }, { "d.rvd", 1572864 }, { "notes.txt", 10 } };
    for (const auto &file : files) {
        QFile f(dir.filePath(file.first));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(file.second, 'x'));
    }
    DirFileTableModel model;
    model.setDirPath(dir.path());
    // Only the .rvd and .b2s files are listed, so notes.txt is left out.
    QCOMPARE(model.rowCount(), 4);
    QStringList names;
    for (int r = 0; r < 4; ++r)
        names << model.fileNameAt(r);
    // Names sort without regard to case, placing B.rvd between a.rvd and c.b2s.
    QCOMPARE(names, QStringList({ "a.rvd", "B.rvd", "c.b2s", "d.rvd" }));
    // Sizes are divided by 1024 with three decimals: 1048576 bytes show as 1024.000 k, not M, and
    // 1572864 as 1.500 M, while the 1024-byte c.b2s stays in bytes.
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("1024.000 k"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("2.000 k"));
    QCOMPARE(model.index(3, 1).data().toString(), QStringLiteral("1.500 M"));
    QVERIFY(model.index(2, 1).data().toString().endsWith(QStringLiteral(" bytes")));
    // Row numbers in the vertical header count from 1.
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("文件名"));

    model.selectFile(QStringLiteral("d.rvd"));
    // Only the selected row gets a background; other rows return an invalid value for that role.
    QCOMPARE(model.index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(128, 195, 66));
    QVERIFY(!model.index(0, 0).data(Qt::BackgroundRole).isValid());
    // nextFileName moves the current row and wraps from the last to the first, so the following
    // previousFileName wraps back to d.rvd.
    QCOMPARE(model.nextFileName(), QStringLiteral("a.rvd"));
    QCOMPARE(model.previousFileName(), QStringLiteral("d.rvd"));
    model.selectFile(QStringLiteral("missing.rvd"));
    // A name not in the list puts the current row at 0.
    QCOMPARE(model.currentRow(), 0);

    // A shorter listing keeps the current row inside the list.
    model.selectFile(QStringLiteral("d.rvd"));
    QTemporaryDir other;
    QFile one(other.filePath(QStringLiteral("x.rvd")));
    QVERIFY(one.open(QIODevice::WriteOnly));
    one.close();
    model.setDirPath(other.path());
    // Row 3 is past the end of a one-file listing, so the current row is clamped and both
    // directions give x.rvd.
    QCOMPARE(model.previousFileName(), QStringLiteral("x.rvd"));
    QCOMPARE(model.nextFileName(), QStringLiteral("x.rvd"));
}
