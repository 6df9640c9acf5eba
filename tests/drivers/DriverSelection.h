#pragma once
// Choosing work modes and list entries of a driver by id and label, as the
// work-setting controls do.

#include "TDeviceAbstract.h"

#include <QByteArray>
#include <QString>

#include <cstring>

inline TDeviceWorkMode *modeOf(TDeviceAbstract &device, int id)
{
    for (TDeviceWorkMode *mode : *device.workModes())
        if (mode->id == id)
            return mode;
    return nullptr;
}

template <typename Entry>
Entry *entryLabelled(const QVector<Entry *> &list, const QString &label)
{
    for (Entry *entry : list)
        if (entry->label == label)
            return entry;
    return nullptr;
}

// Makes mode `id` current with the given rate, length and pre-trigger labels.
inline TDeviceWorkMode *select(
    TDeviceAbstract &device, int id, const QString &rate, const QString &length, const QString &preTrigger)
{
    TDeviceWorkMode *mode = modeOf(device, id);
    if (!mode)
        return nullptr;
    device.setCurrentWorkMode(mode);
    mode->setting->rate = entryLabelled(mode->rates, rate);
    mode->setting->length = entryLabelled(mode->lengths, length);
    mode->setting->preTrigger = entryLabelled(mode->preTriggers, preTrigger);
    return mode;
}

// The channel's range with this text.
inline TDeviceRange *rangeTexted(TDeviceAbstract &device, int channel, const QString &text)
{
    for (TDeviceRange *range : device.channels()->at(channel)->ranges)
        if (range->text == text)
            return range;
    return nullptr;
}

// Hands a source raw samples as if a run had read them (once per source).
inline void giveSamples(TDeviceAbstract &device, const QByteArray &raw)
{
    Q_ASSERT(!device.data());
    char *buffer = new char[size_t(qMax(raw.size(), 1))];
    std::memcpy(buffer, raw.constData(), size_t(raw.size()));
    device.setData(buffer);
    device.setDataSize(raw.size());
    device.setDataPos(raw.size());
}
