#pragma once
// Loaded recordings for the report tests: stored channel names that differ
// from the position names, an instrument name, an acquisition time stamp
// and characteristic values chosen so that every verdict band is reached.

#include "RecordFixture.h"
#include "ReportSetInfo.h"

#include <cmath>
#include <limits>

namespace ReportFixture {

inline QString storedName(int position)
{
    static const char *const names[] = { "Xa", "Ya", "Za", "Na", "Xb", "Yb", "Zb", "Nb" };
    return position < 8 ? QString::fromLatin1(names[position]) : QStringLiteral("C%1").arg(position + 1);
}

// n samples at 1000 Hz; vibration channel c carries a sine, sound channels
// a level series rising from 60 to 90 dB(A).
inline std::unique_ptr<TRecordData> make(int channels, int n = 1000, int loadedUnit = 0)
{
    auto record = RecordFixture::make(channels, n, 1000.0, 0.0, loadedUnit);
    record->filePath = QStringLiteral("/data/blasts/site-7.rvd");
    le::writeLatin1(record->header.device, QStringLiteral("BR-8"), 21);
    le::writeLatin1(record->header.head + RecordHeader::kDateTimeOffset, QStringLiteral("20190315143000"), 16);
    for (int c = 0; c < channels && c < TRecordData::kMaxChannels; ++c) {
        le::writeUtf16(record->header.channels[c], storedName(c), 10);
        RecordFixture::fill(record->samples[c], n, [c](int k) { return (1.0 + c) * std::sin(0.05 * k); });
        if (record->soundLevel[c])
            RecordFixture::fill(record->soundLevel[c], n, [n](int k) { return 60.0 + 30.0 * k / n; });
    }
    return record;
}

inline void setValues(TRecordData &record, int position, double peak, double timeMs, double fft, double halfWave)
{
    ChannelValues &values = record.values[position];
    values.peak = peak;
    values.peakTimeMs = timeMs;
    values.fftMainHz = fft;
    values.halfWaveHz = halfWave;
}

// The eight-channel recording of the document tests.
inline std::unique_ptr<TRecordData> eightChannels()
{
    auto record = make(8);
    setValues(*record, 0, 0.123456, 12.34, 8.0, 30.0);
    setValues(*record, 1, 2.5, 100.0, 20.0, 60.0);
    setValues(*record, 2, 3.5, 250.56, 70.0, 5.0);
    setValues(*record, 3, 12.3456, 1.0, 100.0, 100.0);
    setValues(*record, 4, 1.0, 400.0, 40.0, 40.0);
    setValues(*record, 5, 1.9999, 500.0, 10.0, 11.0);
    setValues(*record, 6, 2.0, 600.0, 10.0, 9.0);
    setValues(*record, 7, 3.0, 2.0, 100.0, 100.0);
    record->soundValues[3] = { 89.96, 12.3456 };
    record->soundValues[7] = { 90.0, 3.0 };
    return record;
}

inline ReportSetInfo settings(const QVector<int> &channels, bool assess = true)
{
    ReportSetInfo info;
    info.title = QStringLiteral("爆破振动测试报告");
    info.testUnit = QStringLiteral("测试公司");
    info.tester = QStringLiteral("张三");
    info.place = QStringLiteral("七号矿区");
    info.time = QStringLiteral("2019.03.15 14:30");
    info.channels = channels;
    info.assess = assess;
    info.structureType = 1;
    info.structureName = QStringLiteral("一般民用建筑物");
    return info;
}

} // namespace ReportFixture
