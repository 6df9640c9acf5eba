#pragma once

#include "TDeviceRecords.h"

#include <QCoreApplication>
#include <QVector>

// The work modes of the four-channel 24-bit instruments: "Onece",
// "Multiple", "Continuous", "Zero Cal" and "AC Cal", their rate, record-length
// and pre-trigger choices and what each selects after construction.
class FourChannelWorkModes
{
    Q_DECLARE_TR_FUNCTIONS(FourChannelWorkModes)
public:
    // The choices of a work-mode id; an id outside 1 to 5 has none. New lists,
    // owned by the caller.
    static QVector<TDeviceRate *> buildRateList(int modeId);
    static QVector<TDeviceLength *> buildLengthList(int modeId);
    static QVector<TDeviceLength *> buildPreTriggerList(int modeId);

    // The five modes in list order, each with its choices and its selection;
    // "Onece" and "Multiple" share one selection. Owned by the caller (the
    // source frees them with clearWorkModes).
    static QVector<TDeviceWorkMode *> buildWorkModes();

private:
    static TDeviceWorkMode *buildMode(int id, const QString &name);
    static void selectDefaults(TDeviceWorkMode *mode, TDeviceWorkSetting *setting);
};
