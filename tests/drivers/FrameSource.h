#pragma once
// A bare 24-bit source of n channels for the shared driver operations: each
// channel has a +-10 V and a +-1 V range, one raw provider, and a work mode
// whose record is `samples` points long at 1 kHz. Values are shown in volts.

#include "TDeviceAbstract.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"
#include "rawProvider.h"

#include <QByteArray>
#include <QVector>

#include <cstring>

class FrameSource : public TDeviceAbstract
{
public:
    FrameSource(int n, int samples)
        : TDeviceAbstract(QStringLiteral("/dev/frames"))
    {
        for (int i = 0; i < n; ++i) {
            auto *channel = new TDeviceChannel;
            channel->number = i + 1;
            channel->ranges = { range(QStringLiteral("-10V ~ +10V"), 10.0), range(QStringLiteral("-1V ~ +1V"), 1.0) };
            channels()->append(channel);
            auto *setting = new TDeviceChannelSetting;
            setting->channelNumber = i + 1;
            setting->range = channel->ranges.first();
            channelSettings()->append(setting);
            providers()->append(new rawProvider);
        }
        auto *mode = new TDeviceWorkMode;
        mode->id = TDeviceWorkMode::Once;
        mode->rates.append(new TDeviceRate);
        mode->rates.first()->rate = 1000.0;
        mode->lengths.append(new TDeviceLength);
        mode->lengths.first()->kind = TDeviceLength::Points;
        mode->lengths.first()->value = samples;
        mode->setting = new TDeviceWorkSetting;
        mode->setting->rate = mode->rates.first();
        mode->setting->length = mode->lengths.first();
        workModes()->append(mode);
        setCurrentWorkMode(mode);
        setYUnit(2);
        setXUnit(1);
        resizeCalibration(n);
        QByteArray map(4 * n, '\0');
        for (int i = 0; i < n; ++i) {
            map[4 * i] = char(3 * i + 2);
            map[4 * i + 1] = char(3 * i + 1);
            map[4 * i + 2] = char(3 * i);
        }
        setByteMap(n, reinterpret_cast<const unsigned char *>(map.constData()));
        updateAxes();
    }
    int lengthAlign() const override { return 1; }
    // Like an instrument that records every channel, on or off (one told to
    // record all four of four, or a whole group of eight), when set; else
    // it records the channels that are on.
    bool recordsEveryChannel = false;
    QVector<int> recordedChannels() const override
    {
        if (!recordsEveryChannel)
            return TDeviceAbstract::recordedChannels();
        QVector<int> all;
        for (int i = 0; i < channelSettings()->size(); ++i)
            all.append(i);
        return all;
    }

    // Copies the bytes into a raw buffer of their size.
    void setRaw(const QByteArray &bytes)
    {
        freeData();
        char *buffer = new char[size_t(qMax(1, bytes.size()))];
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
        setData(buffer);
        setDataSize(bytes.size());
    }

    TDeviceChannelSetting *setting(int i) const { return channelSettings()->at(i); }
    // The first series of provider i.
    dataSeries *series(int i) const { return providers()->at(i)->seriesList()->value(0); }
    TDeviceStatisticsData *statistics(int i) const { return providers()->at(i)->statisticsList()->value(0); }

private:
    static TDeviceRange *range(const QString &text, double maximum)
    {
        auto *r = new TDeviceRange;
        r->text = text;
        r->maximum = maximum;
        r->minimum = -maximum;
        return r;
    }
};
