#include "TDeviceRecords.h"

TDeviceWorkMode::~TDeviceWorkMode()
{
    qDeleteAll(rates);
    qDeleteAll(lengths);
    qDeleteAll(preTriggers);
    delete triggerChoices;
    // The setting is freed by the source: several modes may share one.
}

void TDeviceAxis::resize(int newCount)
{
    if (newCount == count)
        return;
    delete[] values;
    values = newCount > 0 ? new double[newCount]() : nullptr;
    count = newCount > 0 ? newCount : 0;
}
