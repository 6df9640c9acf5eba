/*
 * Checks ConfigPage, a fixed 1024-byte configuration image. Its information head and body are
 * taken into TDeviceDimRecord and TDeviceInfo only as far as two markers and the channel count
 * allow. Texts are bounded by their fields and the record, short and long images are cut or
 * zero-filled, channel records sit at fixed offsets, the body is rebuilt for writing, and
 * pageCounts bounds announced counts. The helpers write and read fields byte by byte in
 * little-endian order, so expected images do not depend on host layout. driverDefaults sets values
 * the page never holds, so every check shows whether a field was overwritten.
 */
#include "TestConfigPage.h"

#include "TDeviceRecords.h"
#include "page/ConfigPage.h"
#include "page/PageCounts.h"
#include "page/TDeviceDimRecord.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Little-endian writers and readers for the page images of the tests.
void put16(QByteArray &page, int at, quint16 value)
{
    // Low byte first.
    page[at] = char(value & 0xFF);
    page[at + 1] = char(value >> 8);
}

void putDouble(QByteArray &page, int at, double value)
{
    // memcpy gives the double's bit pattern without type punning. The shifts then lay it out low
    // byte first on any host.
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        page[at + i] = char((bits >> (8 * i)) & 0xFF);
}

double getDouble(const QByteArray &page, int at)
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(quint8(page[at + i])) << (8 * i);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

int get16(const QByteArray &page, int at)
{
    // The quint8 casts keep a char's sign extension out of the assembled word.
    return quint8(page[at]) | (quint8(page[at + 1]) << 8);
}

void putText(QByteArray &page, int at, const QByteArray &text)
{
    for (int i = 0; i < text.size(); ++i)
        page[at + i] = text[i];
}

// Channel records are 168 bytes long and start at 182: channel 0 at 182, channel 3 at 686, whose
// record ends at 854.
int channelAt(int channel)
{
    return 182 + 168 * channel;
}

// A page of a three-channel instrument with a valid body.
QByteArray instrumentPage(int channelCount = 3)
{
    // The information head carries a marker at 0 and 1, texts at 2, 11 and 20, and count words at
    // 29, 31 and 33. A body marker sits at 128, followed by three doubles at 130, 138 and 146,
    // then the channel records.
    QByteArray page(1024, '\0');
    page[0] = char(0xAA);
    page[1] = char(0x55);
    putText(page, 2, "VT4-0012");
    putText(page, 11, "F2.1");
    putText(page, 20, "H1.3");
    put16(page, 29, 4);
    put16(page, 31, quint16(channelCount));
    put16(page, 33, 1);
    page[128] = char(0xAA);
    page[129] = char(0x55);
    putDouble(page, 130, 6.5);
    putDouble(page, 138, 1.02);
    putDouble(page, 146, 0.125);
    // All four channel slots are filled whatever the count, so the tests can see which ones were
    // taken.
    for (int c = 0; c < 4; ++c) {
        const int at = channelAt(c);
        putText(page, at + 116, "Geo" + QByteArray::number(c + 1));
        // Channel c's sensitivity is 0.028 × (c + 1), for example 0.084 for c = 2. Its two range
        // factors are 1.0 plus and minus 0.01 × (c + 1).
        putDouble(page, at + 138, 0.028 * (c + 1));
        putText(page, at + 146, "cm/s");
        putDouble(page, at + 62, 1.0 + 0.01 * (c + 1));
        putDouble(page, at + 108, 1.0 - 0.01 * (c + 1));
    }
    return page;
}

// The record is packed: the checks compare copies of its numbers, since a
// reference into a packed record may be misaligned.

// What a driver holds before it reads its page.
TDeviceDimRecord driverDefaults()
{
    TDeviceDimRecord record;
    record.channelCount = 4;
    std::strcpy(record.model, "DEFAULT");
    std::strcpy(record.hardwareVersion, "V1.0");
    std::strcpy(record.firmwareVersion, "V1.0");
    for (int c = 0; c < TDeviceDimRecord::kMaxChannels; ++c) {
        std::strcpy(record.sensorNames[c], "Sen");
        std::strcpy(record.sensorUnits[c], "V");
        record.sensitivities[c] = 1.0;
        record.rangeFactors[c][0] = record.rangeFactors[c][1] = 1.0;
    }
    record.powerOffVoltage = 6.8;
    record.batteryK = 1.0;
    return record;
}

} // namespace

void TestConfigPage::fullPageIsTaken()
{
    const QByteArray image = instrumentPage();
    TDeviceDimRecord record = driverDefaults();
    TDeviceInfo info;
    ConfigPage(image).takeInto(&record, &info);

    // The first 37 bytes go into the information record verbatim.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&info), 37), image.left(37));
    QCOMPARE(QByteArray(record.model), QByteArray("VT4-0012"));
    QCOMPARE(QByteArray(record.firmwareVersion), QByteArray("F2.1"));
    QCOMPARE(QByteArray(record.hardwareVersion), QByteArray("H1.3"));
    // The count comes from the word at 31, here 3, replacing the driver's 4.
    QCOMPARE(int(record.channelCount), 3);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(QByteArray(record.sensorNames[c]), "Geo" + QByteArray::number(c + 1));
        QCOMPARE(QByteArray(record.sensorUnits[c]), QByteArray("cm/s"));
        QCOMPARE(double(record.sensitivities[c]), 0.028 * (c + 1));
        QCOMPARE(double(record.rangeFactors[c][0]), 1.0 + 0.01 * (c + 1));
        QCOMPARE(double(record.rangeFactors[c][1]), 1.0 - 0.01 * (c + 1));
    }
    // The fourth channel is beyond the count: it keeps the driver's values.
    QCOMPARE(QByteArray(record.sensorNames[3]), QByteArray("Sen"));
    QCOMPARE(double(record.sensitivities[3]), 1.0);
    // The three body doubles become the power-off voltage and the battery's K and B.
    QCOMPARE(double(record.powerOffVoltage), 6.5);
    QCOMPARE(double(record.batteryK), 1.02);
    QCOMPARE(double(record.batteryB), 0.125);
}

void TestConfigPage::pageTakenOnlyAsFarAsItsMarkersAllow_data()
{
    QTest::addColumn<bool>("infoMarker");
    QTest::addColumn<bool>("bodyMarker");
    QTest::addColumn<int>("announcedChannels");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<int>("channelsTaken");
    QTest::addColumn<bool>("batteryTaken");
    // A bad information marker leaves everything, the channel count included, at the driver's
    // values. A bad body marker still lets the count through but takes no channel or battery
    // value. Counts above 4 are cut to 4, and a count of 0 is kept.
    QTest::newRow("control") << true << true << 2 << 2 << 2 << true;
    QTest::newRow("bad information marker") << false << true << 2 << 4 << 0 << false;
    QTest::newRow("bad body marker") << true << false << 2 << 2 << 0 << false;
    QTest::newRow("four channels") << true << true << 4 << 4 << 4 << true;
    QTest::newRow("six channels") << true << true << 6 << 4 << 4 << true;
    QTest::newRow("most channels a word holds") << true << true << 0xFFFF << 4 << 4 << true;
    QTest::newRow("no channel") << true << true << 0 << 0 << 0 << true;
}

void TestConfigPage::pageTakenOnlyAsFarAsItsMarkersAllow()
{
    QFETCH(bool, infoMarker);
    QFETCH(bool, bodyMarker);
    QFETCH(int, announcedChannels);
    QFETCH(int, channelCount);
    QFETCH(int, channelsTaken);
    QFETCH(bool, batteryTaken);
    QByteArray image = instrumentPage(announcedChannels);
    // Changing either byte of a marker is enough to reject it.
    if (!infoMarker)
        image[1] = char(0x54);
    if (!bodyMarker)
        image[128] = char(0xAB);

    TDeviceDimRecord record = driverDefaults();
    TDeviceInfo info;
    ConfigPage(image).takeInto(&record, &info);
    // The information bytes are copied even when a marker is bad.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&info), 37), image.left(37));
    QCOMPARE(int(record.channelCount), channelCount);
    QCOMPARE(QByteArray(record.model), infoMarker ? QByteArray("VT4-0012") : QByteArray("DEFAULT"));
    for (int c = 0; c < 4; ++c) {
        const bool taken = c < channelsTaken;
        QCOMPARE(QByteArray(record.sensorNames[c]), taken ? "Geo" + QByteArray::number(c + 1) : QByteArray("Sen"));
        QCOMPARE(double(record.sensitivities[c]), taken ? 0.028 * (c + 1) : 1.0);
    }
    QCOMPARE(double(record.powerOffVoltage), batteryTaken ? 6.5 : 6.8);
    // driverDefaults leaves batteryB unset, and an untaken body leaves it at 0.0.
    QCOMPARE(double(record.batteryB), batteryTaken ? 0.125 : 0.0);
}

void TestConfigPage::textsEndAtTheirFieldAndFitTheRecord()
{
    QByteArray image = instrumentPage();
    // Every information text fills its nine bytes without a zero.
    putText(image, 2, "ABCDEFGHI");
    putText(image, 11, "FIRMWARE9");
    putText(image, 20, "HARDWARE9");
    // A sensor name and unit fill their whole 22-byte field.
    putText(image, channelAt(0) + 116, QByteArray(22, 'N'));
    putText(image, channelAt(0) + 146, QByteArray(22, 'U'));

    TDeviceDimRecord record = driverDefaults();
    ConfigPage(image).takeInto(&record, nullptr);
    QCOMPARE(QByteArray(record.model), QByteArray("ABCDEFGHI"));
    QCOMPARE(QByteArray(record.firmwareVersion), QByteArray("FIRM"));
    QCOMPARE(QByteArray(record.hardwareVersion), QByteArray("HARD"));
    // A full 22-byte name or unit is cut to 19 characters, followed by a zero at index 19.
    QCOMPARE(QByteArray(record.sensorNames[0]), QByteArray(19, 'N'));
    QCOMPARE(QByteArray(record.sensorUnits[0]), QByteArray(19, 'U'));
    QCOMPARE(record.sensorNames[0][19], '\0');
}

void TestConfigPage::shortOrLongImagesStayInBounds()
{
    // A short answer is read as if zero-filled: the body marker is missing.
    const QByteArray full = instrumentPage();
    TDeviceDimRecord record = driverDefaults();
    // A 100-byte image still holds the information head, so the model is taken. The body marker at
    // 128 lies past the image, so the battery voltage stays 6.8.
    ConfigPage(full.left(100)).takeInto(&record, nullptr);
    QCOMPARE(QByteArray(record.model), QByteArray("VT4-0012"));
    QCOMPARE(double(record.powerOffVoltage), 6.8);
    // A longer image is cut to 1024 bytes, and an empty one becomes 1024 zeros.
    QCOMPARE(ConfigPage(full + QByteArray(500, 'x')).bytes(), full);
    QCOMPARE(ConfigPage(QByteArray()).bytes(), QByteArray(1024, '\0'));
    // An index outside 0 to 3 gives a zeroed channel record.
    QCOMPARE(double(ConfigPage(full).channel(4).sensitivity), 0.0);
    QCOMPARE(double(ConfigPage(full).channel(-1).sensitivity), 0.0);
}

void TestConfigPage::channelRecordsRoundTripAtTheirOffsets()
{
    ConfigPage page;
    TDevicePageChannel record;
    std::strcpy(record.name, "CH3");
    std::strcpy(record.sensorName, "Microphone");
    std::strcpy(record.sensorUnit, "Pa");
    record.sensitivity = 0.05;
    record.firstRangeK = 1.25;
    record.secondRangeMinimum = -1.0;
    page.setChannel(2, record);
    page.setChannel(4, record); // no such channel: ignored

    const QByteArray bytes = page.bytes();
    const int at = channelAt(2);
    // Within a record, the name is at +0, the sensor name at +116, the unit at +146, the
    // sensitivity at +138, the first range factor at +62 and the second range minimum at +100.
    QCOMPARE(bytes.mid(at, 4), QByteArray("CH3\0", 4));
    QCOMPARE(bytes.mid(at + 116, 11), QByteArray("Microphone\0", 11));
    QCOMPARE(bytes.mid(at + 146, 3), QByteArray("Pa\0", 3));
    QCOMPARE(getDouble(bytes, at + 138), 0.05);
    QCOMPARE(getDouble(bytes, at + 62), 1.25);
    QCOMPARE(getDouble(bytes, at + 100), -1.0);
    // Nothing outside the third record was written.
    QCOMPARE(bytes.left(at), QByteArray(at, '\0'));
    QCOMPARE(bytes.mid(at + 168), QByteArray(1024 - at - 168, '\0'));
    QCOMPARE(double(page.channel(2).sensitivity), 0.05);
    QCOMPARE(QByteArray(page.channel(2).sensorName), QByteArray("Microphone"));
}

void TestConfigPage::rebuiltPageForWriting()
{
    // The page as last read: every byte set, so what the rebuild leaves shows.
    QByteArray read(1024, char(0xEE));
    ConfigPage stored(read);
    TDeviceDimRecord record = driverDefaults();
    std::strcpy(record.sensorNames[0], "Geo1");
    std::strcpy(record.sensorNames[1], "Mic");
    record.powerOffVoltage = 6.6;
    record.batteryK = 0.98;
    record.batteryB = 0.02;
    TDeviceInfo info;
    // The information comes from a two-channel page, so the rebuilt body announces two channels.
    std::memcpy(&info, instrumentPage(2).constData(), sizeof info);
    // Two channels with their two ranges; the other two get the default factor.
    std::vector<std::unique_ptr<TDeviceChannel>> owned;
    QVector<TDeviceChannel *> channels;
    for (int c = 0; c < 2; ++c) {
        owned.emplace_back(new TDeviceChannel);
        for (int r = 0; r < 2; ++r) {
            auto *range = new TDeviceRange;
            // The first-range factors are 1.5 + c + 0.25 × r: 1.5 and 1.75 for channel 0, 2.5 and
            // 2.75 for channel 1, matching the factors table below.
            range->first.k = 1.5 + c + 0.25 * r;
            owned.back()->ranges.append(range);
        }
        channels.append(owned.back().get());
    }
    stored.rebuildBody(record, info, channels);
    // pageToWrite joins the information record with the rebuilt stored page.
    const QByteArray page = ConfigPage::pageToWrite(info, stored);

    QCOMPARE(page.size(), 1024);
    QCOMPARE(page.left(37), instrumentPage(2).left(37));
    // The 91 bytes between the information head and the body marker go out as zeros, not as the
    // read page's bytes.
    QCOMPARE(page.mid(37, 91), QByteArray(91, '\0'));
    // The marker bytes read back low byte first.
    QCOMPARE(get16(page, 128), 0x55AA);
    QCOMPARE(getDouble(page, 130), 6.6);
    QCOMPARE(getDouble(page, 138), 0.98);
    QCOMPARE(getDouble(page, 146), 0.02);
    QCOMPARE(get16(page, 154), 2);
    const int words[] = { 0, 0, 2, 2, 0 };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(get16(page, 156 + 2 * i), words[i]);
    QCOMPARE(page.mid(166, 16), QByteArray(16, '\0'));
    const double factors[4][2] = { { 1.5, 1.75 }, { 2.5, 2.75 }, { 1.0, 1.0 }, { 1.0, 1.0 } };
    for (int c = 0; c < 4; ++c) {
        const int at = channelAt(c);
        // Each record name is "CH" with the channel number and a terminating zero. The next byte
        // keeps the read page's value, so the rebuild writes only the text and its terminator.
        QCOMPARE(page.mid(at, 5), "CH" + QByteArray::number(c + 1) + QByteArray("\0\xEE", 2));
        QCOMPARE(get16(page, at + 22), 0);
        QCOMPARE(page.mid(at + 24, 4), QByteArray("10V\0", 4));
        // The first range spans +10 to -10 at +46 and +54, and the second spans +1 to -1 at +92
        // and +100.
        QCOMPARE(getDouble(page, at + 46), 10.0);
        QCOMPARE(getDouble(page, at + 54), -10.0);
        QCOMPARE(getDouble(page, at + 62), factors[c][0]);
        QCOMPARE(page.mid(at + 70, 3), QByteArray("1V\0", 3));
        QCOMPARE(getDouble(page, at + 92), 1.0);
        QCOMPARE(getDouble(page, at + 100), -1.0);
        QCOMPARE(getDouble(page, at + 108), factors[c][1]);
        const QByteArray name = c == 0 ? QByteArray("Geo1") : c == 1 ? QByteArray("Mic") : QByteArray("Sen");
        QCOMPARE(page.mid(at + 116, 22), name + QByteArray(22 - name.size(), '\0'));
        QCOMPARE(getDouble(page, at + 138), 1.0);
        // The unit text is not the rebuild's: it goes out as it was read.
        QCOMPARE(page.mid(at + 146, 22), QByteArray(22, char(0xEE)));
    }
    // Bytes from 854, the end of the fourth record, are the read page's own.
    QCOMPARE(page.mid(854), QByteArray(170, char(0xEE)));

    // A page never read goes out with a zero tail.
    ConfigPage fresh;
    fresh.rebuildBody(record, info, channels);
    QCOMPARE(ConfigPage::pageToWrite(info, fresh).mid(854), QByteArray(170, '\0'));
}

void TestConfigPage::announcedCountsAreBounded_data()
{
    QTest::addColumn<int>("unitChannels");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("expected");
    // Defaults 4, 8, 1, 0; limits 4 per unit, 16 channels, 4 units.
    QTest::newRow("control") << 4 << 12 << 3 << 2 << QVector<int> { 4, 12, 3, 2 };
    QTest::newRow("zero counts") << 0 << 0 << 0 << 0 << QVector<int> { 4, 8, 1, 0 };
    QTest::newRow("counts past the limits") << 5 << 17 << 5 << 0 << QVector<int> { 4, 8, 1, 0 };
    QTest::newRow("largest words") << 0xFFFF << 0xFFFF << 0xFFFF << 0xFFFF << QVector<int> { 4, 8, 1, 0 };
    QTest::newRow("index outside the set") << 4 << 8 << 2 << 2 << QVector<int> { 4, 8, 2, 0 };
    QTest::newRow("limits themselves") << 4 << 16 << 4 << 3 << QVector<int> { 4, 16, 4, 3 };
}

void TestConfigPage::announcedCountsAreBounded()
{
    QFETCH(int, unitChannels);
    QFETCH(int, channels);
    QFETCH(int, units);
    QFETCH(int, index);
    QFETCH(QVector<int>, expected);
    // The 37-byte image is the information head, copied into TDeviceInfo as a driver would read
    // it.
    QByteArray image(37, '\0');
    put16(image, 29, quint16(unitChannels));
    put16(image, 31, quint16(channels));
    put16(image, 33, quint16(units));
    put16(image, 35, quint16(index));
    TDeviceInfo info;
    std::memcpy(&info, image.constData(), sizeof info);
    PageCounts defaults;
    defaults.unitChannels = 4;
    defaults.channels = 8;
    PageCountLimits limits;
    limits.maxUnitChannels = 4;
    limits.maxChannels = 16;
    limits.maxUnits = 4;
    // A count that is 0 or above its limit falls back to its default, with 1 as the unit default.
    // The unit index must be below the resulting unit count, or it becomes 0: index 2 of 2 units
    // gives 0, index 3 of 4 gives 3.
    const PageCounts counts = pageCounts(info, defaults, limits);
    QCOMPARE((QVector<int> { counts.unitChannels, counts.channels, counts.units, counts.unitIndex }), expected);
}
