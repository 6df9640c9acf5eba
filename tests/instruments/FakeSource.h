/*
 * Builds the whole source in its constructor: a template row from allChannels(), then a channel
 * and a matching setting for each of channels 1 to 4, then three work modes, with the first one
 * made current. The overridden writes only count their calls and keep their last argument. They
 * return a result a test can set beforehand, so a dialog's handling of success and failure can be
 * driven without hardware. setting(), channel() and mode() hand the built objects back to a test
 * to change or inspect.
 */
#pragma once
// A four-channel recording source for the dialog and table tests: channels
// 1 to 3 can be switched off and offer two ranges, channel 4 is always on
// and offers one; channel 1 lists its input types in its own order. It has
// the work modes "Multiple", "Continuous" and "Zero Cal", and counts what
// the dialogs ask of it.

#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "TDeviceClock.h"

#include <QStringList>
#include <QVector>

class FakeSource : public TDeviceAbstract
{
public:
    explicit FakeSource(QVector<SensorRecord *> *sensors, bool withCounter = false)
        : TDeviceAbstract(QStringLiteral("/dev/fake"))
        , hasCounter(withCounter)
    {
        setName(QStringLiteral("Fake4"));
        // Every channel, every setting and the template share one sensor record: the first of the
        // list, or null when the list is null or empty.
        SensorRecord *first = sensors && !sensors->isEmpty() ? sensors->first() : nullptr;
        fillTemplate(first);
        for (int n = 1; n <= 4; ++n)
            addChannel(n, first);
        addMode(TDeviceWorkMode::Multiple, QStringLiteral("Multiple"));
        addMode(TDeviceWorkMode::Continuous, QStringLiteral("Continuous"));
        addMode(TDeviceWorkMode::ZeroCal, QStringLiteral("Zero Cal"));
        // The first mode added, Multiple, starts as the current one.
        setCurrentWorkMode(workModes()->first());
    }

    int writeDim() override
    {
        ++writeDimCalls;
        return writeDimResult;
    }
    int setClock(TDeviceClock *clock) override
    {
        ++setClockCalls;
        // Kept as a copy, so a test can still compare the clock after the call has returned.
        lastClock = *clock;
        return setClockResult;
    }
    int writeWorkParam(TDeviceWorkMode *mode) override
    {
        ++workParamCalls;
        lastWorkParamMode = mode;
        return 0;
    }
    int hasAcqCounter() override { return hasCounter ? 1 : 0; }
    // Reports `counter`, which starts at 1 and is never changed here; a test sets it.
    int sampleCount() override { return counter; }
    int setSampleCount(int count) override
    {
        // Each count sent is appended in order, so a test sees both how often the dialog wrote it
        // and with which values.
        sampleCountsSent.append(count);
        return 0;
    }

    // Both index from zero in append order, so setting(0) is the first setting addChannel added,
    // the one for channel 1.
    TDeviceChannelSetting *setting(int i) const { return channelSettings()->at(i); }
    TDeviceChannel *channel(int i) const { return channels()->at(i); }
    // Linear search by id that returns the first mode with that id, or null when none matches; for
    // example, mode(TDeviceWorkMode::ZeroCal) is the third mode added.
    TDeviceWorkMode *mode(int id) const
    {
        for (TDeviceWorkMode *m : *workModes())
            if (m->id == id)
                return m;
        return nullptr;
    }

    int writeDimResult = 0;
    int setClockResult = 0;
    int writeDimCalls = 0;
    int setClockCalls = 0;
    int workParamCalls = 0;
    // Starts as a non-null value that no allocated mode has, so a test can tell "never called"
    // from a call made with null.
    TDeviceWorkMode *lastWorkParamMode = reinterpret_cast<TDeviceWorkMode *>(1);
    TDeviceClock lastClock;
    int counter = 1;
    QVector<int> sampleCountsSent;

private:
    // Builds a symmetric range from -full to +full: range("-1V ~ +1V", 1) has minimum -1 and
    // maximum 1.
    static TDeviceRange *range(const QString &text, double full)
    {
        auto *r = new TDeviceRange;
        r->text = text;
        r->maximum = full;
        r->minimum = -full;
        return r;
    }

    void fillTemplate(SensorRecord *sensor)
    {
        TDeviceChannel *all = allChannels();
        all->number = 0;
        all->name = QStringLiteral("CH%1").arg(1);
        // The template lists input codes 0 to 4 in ascending order, and it has a third range, ±0.1
        // V, that no channel offers.
        all->inputTypeCodes = { 0, 1, 2, 3, 4 };
        all->inputTypeNames = QStringList { "Fixed", "DC", "AC", "ICP", "Bridge" };
        all->ranges = { range("-10V ~ +10V", 10), range("-1V ~ +1V", 1), range("-0.1V ~ +0.1V", 0.1) };
        all->onOffChoices = { 0, 1 };
        all->triggerChoices = { 0, 1 };
        all->sensor = all->currentSensor = sensor;
    }

    void addChannel(int n, SensorRecord *sensor)
    {
        auto *c = new TDeviceChannel;
        c->number = n;
        c->name = QStringLiteral("CH%1").arg(n);
        // Channel 1 holds the template's five codes in another order (1, 3, 0, 2, 4), with each
        // name at the same index as its code, so code 3 is ICP in both.
        if (n == 1) {
            c->inputTypeCodes = { 1, 3, 0, 2, 4 };
            c->inputTypeNames = QStringList { "DC", "ICP", "Fixed", "AC", "Bridge" };
        } else {
            c->inputTypeCodes = { 1, 2 };
            c->inputTypeNames = QStringList { "DC", "AC" };
        }
        c->ranges = { range("-10V ~ +10V", 10) };
        // Channels 1 to 3 get ±10 V and ±1 V; channel 4 keeps only ±10 V.
        if (n != 4)
            c->ranges.append(range("-1V ~ +1V", 1));
        // Channel 4 cannot be switched off; its trigger choice beside "On" is "On".
        c->onOffChoices = n == 4 ? QVector<int> { 1 } : QVector<int> { 0, 1 };
        c->triggerChoices = n == 4 ? QVector<int> { 1 } : QVector<int> { 0, 1 };
        c->sensor = c->currentSensor = sensor;
        channels()->append(c);

        auto *s = new TDeviceChannelSetting;
        s->channelNumber = n;
        s->name = c->name;
        // Every setting starts as DC (code 1) on the channel's first range (±10 V), switched on
        // and triggered. Each channel's choices allow this, channel 4's included.
        s->inputTypeCode = 1;
        s->inputTypeName = QStringLiteral("DC");
        s->range = c->ranges.first();
        s->on = 1;
        s->trigger = 1;
        s->sensor = sensor;
        channelSettings()->append(s);
    }

    // Each mode gets its own objects: rates 1k and 10k, lengths 100ms and 1s, and a negative
    // pre-trigger for each length labelled with a leading minus, for example "-1s" with value
    // -1000000.
    void addMode(int id, const QString &name)
    {
        auto *m = new TDeviceWorkMode;
        m->id = id;
        m->name = name;
        for (auto rate : { std::make_pair("1k", 1000.0), std::make_pair("10k", 10000.0) }) {
            auto *r = new TDeviceRate;
            r->label = QString::fromLatin1(rate.first);
            r->rate = rate.second;
            m->rates.append(r);
        }
        for (auto len : { std::make_pair("100ms", 100000.0), std::make_pair("1s", 1000000.0) }) {
            auto *l = new TDeviceLength;
            l->label = QString::fromLatin1(len.first);
            l->value = len.second;
            m->lengths.append(l);
            auto *p = new TDeviceLength;
            p->label = QStringLiteral("-") + l->label;
            p->value = -len.second;
            m->preTriggers.append(p);
        }
        m->triggerChoices = new TDeviceTriggerChoices;
        // Trigger choices are filled only in slot 0: three codes with their names.
        m->triggerChoices->codes[0] = { 0, 1, 2 };
        m->triggerChoices->names[0] = QStringList { "EXT", "Inter", "Inter & EXT" };
        // The mode's setting starts on its first rate, length and pre-trigger, with trigger code 1
        // "Inter" (the second of the choices above) at level 1.0.
        m->setting = new TDeviceWorkSetting;
        m->setting->rate = m->rates.first();
        m->setting->length = m->lengths.first();
        m->setting->preTrigger = m->preTriggers.first();
        m->setting->trigger = new TDeviceTrigger;
        m->setting->trigger->codes[0] = 1;
        m->setting->trigger->names[0] = QStringLiteral("Inter");
        m->setting->trigger->level = 1.0;
        m->setting->saveFlag = 0;
        workModes()->append(m);
    }

    // Read only by hasAcqCounter(), which answers 1 or 0 from it.
    bool hasCounter = false;
};
