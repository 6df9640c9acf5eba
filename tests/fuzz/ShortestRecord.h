#pragma once
// Picks the rate and length of the current work mode that give the fewest
// samples per channel. The fuzz targets give a driver the samples their
// input holds; the axes and series are sized by the record length, and a
// long record only costs the time of filling memory for every input.

#include "TDeviceAbstract.h"

inline void chooseShortestRecord(TDeviceAbstract &device)
{
    TDeviceWorkMode *mode = device.currentWorkMode();
    if (!mode || !mode->setting)
        return;
    int fewest = -1;
    TDeviceRate *bestRate = mode->setting->rate;
    TDeviceLength *bestLength = mode->setting->length;
    for (TDeviceRate *rate : qAsConst(mode->rates)) {
        for (TDeviceLength *length : qAsConst(mode->lengths)) {
            mode->setting->rate = rate;
            mode->setting->length = length;
            const int samples = device.samplesPerChannel(nullptr);
            if (samples > 0 && (fewest < 0 || samples < fewest)) {
                fewest = samples;
                bestRate = rate;
                bestLength = length;
            }
        }
    }
    mode->setting->rate = bestRate;
    mode->setting->length = bestLength;
}
